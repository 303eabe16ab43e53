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
    const QFileInfo file(path);
    m_geometry = std::make_shared<const MapGeometry>(WorldMap(shapes));
    m_loadedPath = path;
    m_loadedStamp = file.lastModified();
    m_loadedSize = file.size();
}

std::shared_ptr<const MapGeometry> ShapeCache::geometry()
{
    const QString path = m_globals.DatabasePath();
    if (!loaded(path))
        keep(ShapeReader::read(path), path);
    return m_geometry;
}
