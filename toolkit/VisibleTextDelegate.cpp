#include "toolkit/VisibleTextDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Shaping can draw a run narrower than its glyphs side by side (ligatures,
// conjuncts, kerning); a line is kept to twice the width, and some more, so
// that what is cut off is never what the cell shows.
constexpr int Slack = 2;
constexpr int SlackEms = 8;

bool joinsThePrevious(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return true;
    default:
        return c.isLowSurrogate();
    }
}

bool endsALine(QChar c)
{
    return c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == QLatin1Char('\n');
}

} // namespace

QString VisibleTextDelegate::visiblePart(const QString &text, const QFontMetrics &metrics, int width)
{
    const qreal enough = qreal(Slack) * qMax(width, 0) + SlackEms * metrics.height();
    QString shown;
    bool cut = false;
    qreal lineWidth = 0;
    bool cutting = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (endsALine(c)) {
            shown += c;
            lineWidth = 0;
            cutting = false;
            continue;
        }
        if (cutting) {
            cut = true;
            continue;
        }
        if (c.isHighSurrogate())
            lineWidth += metrics.averageCharWidth();
        else if (!joinsThePrevious(c))
            lineWidth += qMax(1, metrics.horizontalAdvance(c));
        shown += c;
        // Only before a character that starts a cluster of its own.
        cutting = lineWidth > enough && i + 1 < text.size() && !joinsThePrevious(text[i + 1]);
    }
    return cut ? shown : text;
}

void VisibleTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Eliding on the right keeps a line's start; the other ways show its end.
    if (!(cell.features & QStyleOptionViewItem::WrapText) && cell.textElideMode == Qt::ElideRight)
        cell.text = visiblePart(cell.text, cell.fontMetrics, cell.rect.width());
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}
