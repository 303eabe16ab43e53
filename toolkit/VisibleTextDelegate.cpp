#include "toolkit/VisibleTextDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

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

QString VisibleTextDelegate::visiblePart(const QString &text, const QFontMetrics &metrics, QSize cell)
{
    const qreal enough = qreal(Slack) * qMax(cell.width(), 0) + SlackEms * metrics.height();
    // The lines the cell's height shows, one partly shown, and one more for
    // the style to see that the text goes on.
    const qsizetype lines = qMax(cell.height(), 0) / qMax(metrics.lineSpacing(), 1) + 3;
    // A text this short fits whatever its glyphs: no need to measure them.
    const bool narrow = qreal(text.size()) * metrics.maxWidth() <= enough;
    if (narrow && std::count_if(text.cbegin(), text.cend(), endsALine) < lines)
        return text;
    QString shown;
    bool cut = false;
    qreal lineWidth = 0;
    bool cutting = false;
    qsizetype line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (endsALine(c)) {
            if (++line > lines) {
                cut = true;
                break;
            }
            shown += c;
            lineWidth = 0;
            cutting = false;
            continue;
        }
        if (cutting) {
            cut = true;
            continue;
        }
        if (!narrow && c.isHighSurrogate())
            lineWidth += metrics.averageCharWidth();
        else if (!narrow && !joinsThePrevious(c))
            lineWidth += qMax(1, metrics.horizontalAdvance(c));
        shown += c;
        // Only before a character that starts a cluster of its own.
        cutting = lineWidth > enough && i + 1 < text.size() && !joinsThePrevious(text[i + 1]);
    }
    return cut ? shown : text;
}

namespace {

// The cell's own text, drawn where and as the style draws a single line of a
// cell's text: the text rectangle less the focus frame's margin, centred as
// the cell aligns it, elided on the right.
void drawOneLine(QPainter *painter, const QStyleOptionViewItem &cell, const QRect &rect, const QStyle &style)
{
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QRect textRect = rect.adjusted(margin, 0, -margin, 0);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(cell.direction);
    option.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));

    QTextLayout layout(cell.text, cell.font);
    layout.setTextOption(option);
    const auto layOut = [&textRect](QTextLayout &text) {
        // Kept for drawing, which would otherwise shape the text again.
        text.setCacheEnabled(true);
        text.beginLayout();
        QTextLine line = text.createLine();
        line.setLineWidth(textRect.width());
        line.setPosition(QPointF(0, 0));
        text.endLayout();
        return line;
    };
    const QTextLine line = layOut(layout);
    const QRect layoutRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment,
                                                 layout.boundingRect().size().toSize(), textRect);
    const QPointF position(textRect.x(), layoutRect.top());

    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(cell.palette.color(
            group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    if (line.naturalTextWidth() > textRect.width()) {
        QTextLayout elided(QFontMetrics(cell.font).elidedText(cell.text, Qt::ElideRight, textRect.width()),
                           cell.font);
        elided.setTextOption(option);
        layOut(elided);
        elided.draw(painter, position);
    } else {
        layout.draw(painter, position);
    }
    painter->restore();
}

// `cell` without its text: the frame's place does not depend on it.
void drawFocusFrame(QPainter *painter, const QStyleOptionViewItem &cell, const QStyle &style)
{
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(cell);
    frame.rect = style.subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, cell.widget);
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    frame.backgroundColor = cell.palette.color(
            group, cell.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    painter->save();
    painter->setClipRect(cell.rect);
    style.drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, cell.widget);
    painter->restore();
}

// What a cell one line high shows of `text`, as the style shows it: a text
// of one line whole, the first of several with an ellipsis saying more
// follows.
QString shownLine(const QString &text)
{
    const auto end = std::find_if(text.cbegin(), text.cend(), endsALine);
    if (end == text.cend())
        return text;
    return QStringView(text.cbegin(), end).toString() + QChar(0x2026);
}

} // namespace

void VisibleTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = option.widget;
    const QStyle &style = widget ? *widget->style() : *QApplication::style();
    // Eliding on the right keeps a line's start; the other ways show its end.
    const bool elidedRight =
            !(cell.features & QStyleOptionViewItem::WrapText) && cell.textElideMode == Qt::ElideRight;
    if (elidedRight)
        cell.text = visiblePart(cell.text, cell.fontMetrics, cell.rect.size());

    // The style lays a cell's text out three times (for its size, to elide
    // it, to draw it) and shapes it each time: most of a list's paint. The
    // line a cell one line high shows, where the text area does not depend on
    // the text's size, is laid out here once; the style draws the rest.
    if (elidedRight && cell.showDecorationSelected && !cell.text.isEmpty()
        && cell.rect.height() < 2 * cell.fontMetrics.height() && !(cell.state & QStyle::State_Editing)) {
        cell.text = shownLine(cell.text);
        QStyleOptionViewItem rest = cell;
        rest.text.clear();
        rest.features &= ~QStyleOptionViewItem::HasDisplay;
        // The focus frame goes over the text, as the style draws it.
        rest.state &= ~QStyle::State_HasFocus;
        style.drawControl(QStyle::CE_ItemViewItem, &rest, painter, widget);
        drawOneLine(painter, cell, style.subElementRect(QStyle::SE_ItemViewItemText, &rest, widget), style);
        if (cell.state & QStyle::State_HasFocus) {
            rest.state |= QStyle::State_HasFocus;
            drawFocusFrame(painter, rest, style);
        }
        return;
    }
    style.drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}
