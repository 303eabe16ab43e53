#include "app/ShapeCache.h"

#include "app/Globals.h"
#include "core/map/ShapeReader.h"
#include "toolkit/map/MapGeometry.h"

#include <QFileInfo>

ShapeCache::ShapeCache(const Globals &globals) : m_globals(globals) {}

bool ShapeCache::loaded(const QString &path) const
{
    // A database replaced under the same name has other shapes.
    const QFileInfo file(path);
    return m_geometry && path == m_loadedPath && file.lastModified() == m_loadedStamp
            && file.size() == m_loadedSize;
}

bool ShapeCache::fresh() const
{
    return loaded(m_globals.DatabasePath());
}

void ShapeCache::keep(const ShapeSet &shapes)
{
    keep(shapes, m_globals.DatabasePath());
}

void ShapeCache::keep(const ShapeSet &shapes, const QString &path)
{
    adopt(WorldMap(shapes), path);
}

void ShapeCache::adopt(WorldMap projected, const QString &path)
{
    const QFileInfo file(path);
    // The old outlines go before the new ones are made: one set at a time.
    m_geometry.reset();
    m_geometry = std::make_shared<const MapGeometry>(std::move(projected));
    m_loadedPath = path;
    m_loadedStamp = file.lastModified();
    m_loadedSize = file.size();
}

std::shared_ptr<const MapGeometry> ShapeCache::geometry()
{
    const QString path = m_globals.DatabasePath();
    if (!loaded(path)) {
        // The shapes as read are let go before their outlines are made.
        WorldMap projected(ShapeReader::read(path));
        adopt(std::move(projected), path);
    }
    return m_geometry;
}
