#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class Globals;
class MapGeometry;
class WorldMap;
struct ShapeSet;

// The map's shapes of the current database, read once per database file and
// shared by the map window, the Rank windows' maps and the printed page.
class ShapeCache
{
public:
    explicit ShapeCache(const Globals &globals);

    // The shapes of the current database, read when it changed. Throws the
    // database's errors.
    std::shared_ptr<const MapGeometry> geometry();
    // True when the shapes of the current database are held.
    bool fresh() const;
    // Keeps shapes read elsewhere from the current database.
    void keep(const ShapeSet &shapes);

private:
    bool loaded(const QString &path) const;
    void keep(const ShapeSet &shapes, const QString &path);
    void adopt(WorldMap projected, const QString &path);

    const Globals &m_globals;
    std::shared_ptr<const MapGeometry> m_geometry;
    QString m_loadedPath;
    QDateTime m_loadedStamp;
    qint64 m_loadedSize = -1;
};
