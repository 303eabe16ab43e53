/*
 * Shows a ranking as a map with each country coloured by its class, and a legend below. The
 * constructor indexes the ranked countries by numeric id and hands the class of each classed
 * country to the MapCanvas. It also builds one legend line per class range and a final "No value"
 * line, which the legend draws hatched. The canvas asks describe for a country's text by id and
 * reports clicks; the view turns each click back into the ranked country's id and emits
 * countryChosen.
 */
#include "toolkit/ChoroplethView.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

// The legend: a swatch and a range per class, then the hatched swatch.
class ChoroplethLegend : public QWidget
{
public:
    // The joined texts let a screen reader read the legend, which is otherwise only painted. The
    // fixed vertical policy keeps the legend at its hinted height under the map.
    ChoroplethLegend(const QStringList &texts, QWidget *parent) : QWidget(parent), m_texts(texts)
    {
        setObjectName(QStringLiteral("picLegend"));
        setAccessibleName(QStringLiteral("Legend"));
        setAccessibleDescription(texts.join(QStringLiteral("; ")));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        // Each line is the font height plus 4. With five texts and a 16-pixel font the height is 5
        // * 20 + 8 = 108, the 8 being a 4-pixel margin above and below.
        const int line = fontMetrics().height() + 4;
        return QSize(240, line * int(m_texts.size()) + 8);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The last text is the no-value line, so the style is asked for one class fewer than there
        // are texts.
        const MapStyle style = MapStyle::of(palette(), int(m_texts.size()) - 1);
        const int line = fontMetrics().height() + 4;
        const int swatch = fontMetrics().height() - 2;
        for (int i = 0; i < m_texts.size(); ++i) {
            // Each swatch is twice as wide as it is tall and starts 2 pixels into its line.
            const QRect box(8, 4 + i * line + 2, swatch * 2, swatch);
            const bool none = i == m_texts.size() - 1;
            painter.setPen(QPen(none ? style.noValueHatch : style.border, 1));
            painter.setBrush(none ? style.noValue : style.classes.value(i));
            painter.drawRect(box);
            // The hatch is a second pass over the filled box, so the no-value colour shows between
            // its diagonal lines.
            if (none) {
                painter.setBrush(QBrush(style.noValueHatch, Qt::BDiagPattern));
                painter.drawRect(box);
            }
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRect(box.right() + 8, 4 + i * line, width() - box.right() - 12, line),
                             Qt::AlignVCenter | Qt::AlignLeft, m_texts[i]);
        }
    }

private:
    QStringList m_texts;
};

} // namespace

ChoroplethView::ChoroplethView(std::shared_ptr<const MapGeometry> geometry, const FieldRanking &ranking,
                               QWidget *parent)
    : QWidget(parent), m_ranking(ranking), m_classes(ranking.countries()),
      picChoropleth(new MapCanvas(std::move(geometry), this))
{
    setObjectName(QStringLiteral("picChoroplethView"));
    const QList<RankedCountry> &countries = ranking.countries();
    for (int i = 0; i < countries.size(); ++i) {
        // The ranking holds ids as text. An id that is not a number converts to 0.
        const qint32 id = qint32(countries[i].id.toLongLong());
        m_indexOfId.insert(id, i);
        // Only countries with a class of 0 or more go into the map handed to the canvas.
        if (m_classes.classOf(i) >= 0)
            m_classOfId.insert(id, m_classes.classOf(i));
    }
    for (const ChoroplethClasses::Range &range : m_classes.ranges()) {
        const QString low = ranking.text(countries[range.lowest]).trimmed();
        const QString high = ranking.text(countries[range.highest]).trimmed();
        // A range whose lowest and highest texts agree is shown once, not as "x to x".
        m_legend.append(low == high ? low : QStringLiteral("%1 to %2").arg(low, high));
    }
    m_legend.append(QStringLiteral("No value"));

    picChoropleth->setObjectName(QStringLiteral("picChoropleth"));
    picChoropleth->setAccessibleName(QStringLiteral("Map of the ranking"));
    picChoropleth->setAccessibleDescription(
            QStringLiteral("The countries coloured in %1 classes; the ranking list holds the same values.")
                    .arg(m_classes.count()));
    picChoropleth->setClasses(m_classOfId, m_classes.count());
    picChoropleth->setDescribe([this](qint32 id) { return describe(id); });
    connect(picChoropleth, &MapCanvas::placeClicked, this, [this](qint32 id) {
        const auto it = m_indexOfId.constFind(id);
        // A click on a place with no ranked country emits nothing.
        if (it != m_indexOfId.constEnd())
            emit countryChosen(m_ranking.countries().at(it.value()).id);
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picChoropleth, 1);
    layout->addWidget(new ChoroplethLegend(m_legend, this));
}

// Gives an empty text for ids outside the ranking. A rank of 0 or less reads as "no value"; any
// other rank gives the value text and the rank.
QString ChoroplethView::describe(qint32 id) const
{
    const auto it = m_indexOfId.constFind(id);
    if (it == m_indexOfId.constEnd())
        return {};
    const RankedCountry &country = m_ranking.countries().at(it.value());
    if (country.rank <= 0)
        return QStringLiteral("%1: no value").arg(country.name);
    return QStringLiteral("%1: %2 (rank %3)").arg(country.name, m_ranking.text(country).trimmed()).arg(country.rank);
}
