#pragma once

#include "core/map/ChoroplethClasses.h"
#include "core/query/FieldRanking.h"
#include "toolkit/map/MapCanvas.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>

// The world coloured by a ranked field, in a few classes of about equal
// size, with a legend in the page's own number format. Countries without a
// value are hatched. A click on a country asks for its page.
class ChoroplethView : public QWidget
{
    Q_OBJECT

public:
    ChoroplethView(std::shared_ptr<const MapGeometry> geometry, const FieldRanking &ranking,
                   QWidget *parent = nullptr);

    // Shows another ranking: the classes and the legend follow its values.
    // `limited`: the ranking holds one region's countries; the map zooms to
    // them and greys the rest of the world.
    void setRanking(const FieldRanking &ranking, bool limited = false);

    MapCanvas *map() const { return picChoropleth; }
    const ChoroplethClasses &classes() const { return m_classes; }
    // The class of a country by its Id, or -1 without a value.
    int classOfId(qint32 id) const { return m_classOfId.value(id, -1); }
    // One text per class, then the text of countries without a value.
    const QStringList &legendTexts() const { return m_legend; }

    // The map with its legend below, for a picture file: its size, and the
    // painting at any size.
    QSize pictureSize() const;
    void paintPicture(QPainter &painter, const QSize &size) const;

signals:
    void countryChosen(const QVariant &id);

private:
    QString describe(qint32 id) const;
    // The map to show these places on: the world's, or one centred across
    // the date line for a region that lies on both sides of it.
    std::shared_ptr<const MapGeometry> mapFor(const QList<qint32> &ids);

    FieldRanking m_ranking; // its own copy: the list beside it sorts its rows
    ChoroplethClasses m_classes;
    QHash<qint32, int> m_classOfId;
    QHash<qint32, int> m_indexOfId;
    QStringList m_legend;
    std::shared_ptr<const MapGeometry> m_world;
    std::shared_ptr<const MapGeometry> m_centred; // the last one made, kept for the next
    MapCanvas *picChoropleth;
    QWidget *m_legendView;
};
