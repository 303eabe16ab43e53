#pragma once

#include "core/errors/AppError.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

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
    // database's errors, the same again until the file changes.
    std::shared_ptr<const MapGeometry> geometry();
    // True when the shapes of the current database, or why they cannot be
    // read, are held.
    bool fresh() const;
    // Keeps shapes read elsewhere from the current database, or their fault.
    void keep(const ShapeSet &shapes);
    void keepFault(const AppError &fault);

private:
    bool loaded(const QString &path) const;
    void keep(const ShapeSet &shapes, const QString &path);
    void adopt(WorldMap projected, const QString &path);
    void remember(const QString &path);

    const Globals &m_globals;
    std::shared_ptr<const MapGeometry> m_geometry;
    std::optional<AppError> m_fault; // why the shapes of m_loadedPath cannot be read
    QString m_loadedPath;
    QDateTime m_loadedStamp;
    qint64 m_loadedSize = -1;
};
