/*
 * Shows a ranking as a map coloured by class, with a legend below it. setRanking rebuilds
 * everything from the ranking: the classes, lookups from a country's Id to its class and to its
 * row, and the legend texts. It then hands the classes and the map to show, whole or zoomed to a
 * region, to the MapCanvas. The canvas calls describe for each country's text, and its clicks are
 * turned back into the ranking's own Id. The legend widget and paintPicture share paintLegend, so
 * the screen and a picture file draw the same legend.
 */
#include "toolkit/map/ChoroplethView.h"

#include "core/data/DaoType.h"
#include "core/export/MarkupText.h"
#include "core/map/EqualEarth.h"
#include "core/numbers/FigureWords.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// One line of the legend per text.
int legendLine(const QFontMetrics &metrics)
{
    // Each line is the text height plus 4 pixels, and the legend adds 4 above and 4 below. For a
    // text height of 16 and five lines, that is 20 × 5 + 8 = 108.
    return metrics.height() + 4;
}

int legendHeight(const QFontMetrics &metrics, qsizetype lines)
{
    return legendLine(metrics) * int(lines) + 8;
}

// A swatch and a range per class, then the hatched swatch of no value; on
// screen and in a picture file alike.
void paintLegend(QPainter &painter, const QRect &area, const QStringList &texts, const MapStyle &style,
                 const QColor &text, const QFontMetrics &metrics)
{
    const int line = legendLine(metrics);
    const int swatch = metrics.height() - 2;
    for (int i = 0; i < texts.size(); ++i) {
        const QRect box(area.left() + 8, area.top() + 4 + i * line + 2, swatch * 2, swatch);
        // The last text is always the no-value entry. Every earlier one takes the class colour of
        // its own index.
        const bool none = i == texts.size() - 1;
        painter.setPen(QPen(none ? style.noValueHatch : style.border, 1));
        painter.setBrush(none ? style.noValue : style.classes.value(i));
        painter.drawRect(box);
        // The hatch goes on a second pass over the plain no-value fill, so the pattern shows on
        // that colour.
        if (none) {
            painter.setBrush(QBrush(style.noValueHatch, Qt::BDiagPattern));
            painter.drawRect(box);
        }
        painter.setPen(text);
        // The text takes the whole line height beside the swatch, centred vertically.
        painter.drawText(QRect(box.right() + 8, area.top() + 4 + i * line, area.right() - box.right() - 12, line),
                         Qt::AlignVCenter | Qt::AlignLeft, MarkupText::printable(texts[i]));
    }
}

class ChoroplethLegend : public QWidget
{
public:
    explicit ChoroplethLegend(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("picLegend"));
        setAccessibleName(QCoreApplication::translate("ChoroplethView", "Legend"));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void setTexts(const QStringList &texts)
    {
        m_texts = texts;
        setAccessibleDescription(texts.join(QStringLiteral("; ")));
        updateGeometry();
        update();
    }

    // 240 is only the preferred width. The height follows the line count and is fixed by the size
    // policy.
    QSize sizeHint() const override { return QSize(240, legendHeight(fontMetrics(), m_texts.size())); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // One class fewer than there are texts, since the last text is the no-value entry.
        paintLegend(painter, rect(), m_texts, MapStyle::of(palette(), int(m_texts.size()) - 1),
                    palette().color(QPalette::WindowText), fontMetrics());
    }

private:
    QStringList m_texts;
};

} // namespace

ChoroplethView::ChoroplethView(std::shared_ptr<const MapGeometry> geometry, const FieldRanking &ranking,
                               QWidget *parent)
    : QWidget(parent), m_ranking(ranking), m_classes(ranking.countries()), m_world(geometry),
      picChoropleth(new MapCanvas(std::move(geometry), this)), m_legendView(new ChoroplethLegend(this))
{
    setObjectName(QStringLiteral("picChoroplethView"));
    picChoropleth->setObjectName(QStringLiteral("picChoropleth"));
    picChoropleth->setAccessibleName(tr("Map of the ranking"));
    // It zooms and pans as the map window does, from the keyboard too.
    picChoropleth->setZoomable(true);
    picChoropleth->setFocusPolicy(Qt::StrongFocus);
    picChoropleth->setDescribe([this](qint32 id) { return describe(id); });
    // A click on a place outside the ranking is ignored. The signal carries the ranking's own Id
    // value, not the qint32 the canvas uses.
    connect(picChoropleth, &MapCanvas::placeClicked, this, [this](qint32 id) {
        const auto it = m_indexOfId.constFind(id);
        if (it != m_indexOfId.constEnd())
            emit countryChosen(m_ranking.countries().at(it.value()).id);
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picChoropleth, 1);
    layout->addWidget(m_legendView);
    setRanking(ranking);
}

void ChoroplethView::setRanking(const FieldRanking &ranking, bool limited)
{
    m_ranking = ranking;
    m_classes = ChoroplethClasses(ranking.countries());
    m_classOfId.clear();
    m_indexOfId.clear();
    m_legend.clear();
    const QList<RankedCountry> &countries = ranking.countries();
    QList<qint32> ids;
    ids.reserve(countries.size());
    for (int i = 0; i < countries.size(); ++i) {
        // When an Id appears twice, the later row wins in the lookup. Countries whose class is
        // negative get no entry, so classOfId gives -1 for them.
        const qint32 id = qint32(countries[i].id.toLongLong());
        ids.append(id);
        m_indexOfId.insert(id, i);
        if (m_classes.classOf(i) >= 0)
            m_classOfId.insert(id, m_classes.classOf(i));
    }
    // Round numbers in words between the classes: "under 100 thousand",
    // "100 thousand to 2 million", ..., "2 billion and over".
    const bool money = std::any_of(countries.cbegin(), countries.cend(),
                                   [](const RankedCountry &c) { return c.type == DaoType::Currency; });
    const FigureWords words(ranking.trailer(), money);
    const QList<double> &breaks = m_classes.breaks();
    const auto text = [&words](double value) { return words.text(value, 15, true); };
    for (qsizetype k = 0; k < m_classes.ranges().size(); ++k) {
        const ChoroplethClasses::Range &range = m_classes.ranges()[k];
        // Without breaks, each range is named by the ranking's own text for its lowest country.
        // Otherwise range k lies between breaks k−1 and k. With three breaks, range 0 is under the
        // first, range 1 runs from the first to the second, and range 3 is the third and over.
        if (breaks.isEmpty())
            m_legend.append(ranking.text(countries[range.lowest]).trimmed());
        else if (k == 0)
            m_legend.append(tr("under %1").arg(text(breaks.first())));
        else if (k == breaks.size())
            m_legend.append(tr("%1 and over").arg(text(breaks.last())));
        else
            m_legend.append(tr("%1 to %2").arg(text(breaks[k - 1]), text(breaks[k])));
    }
    // Appended last, which is where paintLegend expects the hatched swatch.
    m_legend.append(tr("No value"));
    // The constructor always creates a ChoroplethLegend here, so the cast holds.
    static_cast<ChoroplethLegend *>(m_legendView)->setTexts(m_legend);

    picChoropleth->setAccessibleDescription(
            tr("The countries coloured in %n classes; the ranking list holds the same values.", nullptr,
               int(m_classes.count())));
    picChoropleth->setClasses(m_classOfId, m_classes.count());
    picChoropleth->setInside(limited, QSet<qint32>(ids.cbegin(), ids.cend()));
    // The region comes from the same map that is shown, so it matches that map's shapes, which may
    // be centred elsewhere.
    const std::shared_ptr<const MapGeometry> map = limited ? mapFor(ids) : m_world;
    picChoropleth->setShapes(map);
    picChoropleth->setRegion(limited ? map->map().regionOf(ids) : WorldMap::world());
}

std::shared_ptr<const MapGeometry> ChoroplethView::mapFor(const QList<qint32> &ids)
{
    // Without a centre across the date line, the world map is used.
    const std::optional<double> across = m_world->map().centreAcrossDateLine(ids);
    if (!across)
        return m_world;
    // In steps of five degrees, as the map window's views: regions near
    // each other share a map.
    const double centre = EqualEarth::wrapped(std::round(*across / 5) * 5);
    // The centred map is reused while its centre matches, and replaced otherwise, so only the last
    // one is kept. A centre of 172.4° rounds to 170°.
    if (!m_centred || std::abs(m_centred->centralLongitude() - centre) > 1e-9)
        m_centred = std::make_shared<const MapGeometry>(*m_world, centre);
    return m_centred;
}

QString ChoroplethView::describe(qint32 id) const
{
    const auto it = m_indexOfId.constFind(id);
    if (it == m_indexOfId.constEnd())
        return {};
    const RankedCountry &country = m_ranking.countries().at(it.value());
    // A rank of zero or below is shown as no value.
    if (country.rank <= 0)
        return tr("%1: no value").arg(country.name);
    return tr("%1: %2 (rank %3)").arg(country.name, m_ranking.text(country).trimmed()).arg(country.rank);
}

QSize ChoroplethView::pictureSize() const
{
    // The view's region (the world, or one part of it) as wide as a page's
    // picture, whatever the shape of the window's pane.
    const int width = 1200;
    const QRectF world = picChoropleth->scene().region;
    // The height keeps the region's proportions. A region twice as wide as it is high gives a 600
    // pixel map, plus the legend.
    return {width, int(width * world.height() / world.width()) + legendHeight(fontMetrics(), m_legend.size())};
}

void ChoroplethView::paintPicture(QPainter &painter, const QSize &size) const
{
    const int legend = legendHeight(fontMetrics(), m_legend.size());
    // The map takes what the legend leaves, but at least one pixel, so a very small size still
    // gives a valid rectangle.
    const QRect map(0, 0, size.width(), std::max(1, size.height() - legend));
    const MapStyle &style = picChoropleth->style();
    painter.fillRect(QRect(QPoint(0, 0), size), style.background);
    picChoropleth->paintMap(painter, map);
    // The legend is painted directly under the map, in the same style as on screen.
    paintLegend(painter, QRect(0, map.bottom() + 1, size.width(), legend), m_legend, style,
                palette().color(QPalette::WindowText), fontMetrics());
}
