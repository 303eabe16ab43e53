#include "app/ShapeCache.h"

#include "app/Globals.h"
#include "core/map/WorldMap.h"
#include "toolkit/map/MapGeometry.h"

#include <QFileInfo>

ShapeCache::ShapeCache(const Globals &globals) : m_globals(globals) {}

bool ShapeCache::loaded(const QString &path) const
{
    // A database replaced under the same name has other shapes.
    const QFileInfo file(path);
    return (m_geometry || m_fault) && path == m_loadedPath && file.lastModified() == m_loadedStamp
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

void ShapeCache::keepFault(const AppError &fault)
{
    m_geometry.reset();
    m_fault = fault;
    remember(m_globals.DatabasePath());
}

void ShapeCache::keep(const ShapeSet &shapes, const QString &path)
{
    adopt(WorldMap(shapes), path);
}

void ShapeCache::adopt(WorldMap projected, const QString &path)
{
    // The old outlines go before the new ones are made: one set at a time.
    m_geometry.reset();
    m_geometry = std::make_shared<const MapGeometry>(std::move(projected));
    m_fault.reset();
    remember(path);
}

void ShapeCache::remember(const QString &path)
{
    const QFileInfo file(path);
    m_loadedPath = path;
    m_loadedStamp = file.lastModified();
    m_loadedSize = file.size();
}

std::shared_ptr<const MapGeometry> ShapeCache::geometry()
{
    const QString path = m_globals.DatabasePath();
    if (!loaded(path)) {
        try {
            // Each shape is projected as it is read: the outlines in degrees
            // are never held all at once beside the projected ones.
            WorldMap projected = WorldMap::read(path);
            adopt(std::move(projected), path);
        } catch (const AppError &error) {
            m_geometry.reset();
            m_fault = error;
            remember(path);
        }
    }
    if (m_fault)
        throw *m_fault;
    return m_geometry;
}
