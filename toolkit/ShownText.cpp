/*
 * Cuts texts to at most MaxLines lines of MaxLineLength characters, and writes tree cells that
 * keep the whole text under WholeTextRole and an accessible text without the indent. fits and cut
 * walk the text the same way, each counting CR LF, LF, CR, line and paragraph separators as one
 * break.
 */
#include "toolkit/ShownText.h"

#include <QTreeWidgetItem>

namespace ShownText {

namespace {

// The length of the line break at `i` (CR LF counts as one), 0 for none.
qsizetype lineBreakAt(const QString &text, qsizetype i)
{
    const QChar c = text[i];
    if (c == QLatin1Char('\r'))
        return i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? 2 : 1;
    return c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ? 1 : 0;
}

bool fits(const QString &text)
{
    qsizetype lines = 1;
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A break starts a new line: `i` skips the rest of a CR LF pair, and a 41st line means the
        // text does not fit.
        if (const qsizetype lineBreak = lineBreakAt(text, i)) {
            if (++lines > MaxLines)
                return false;
            lineLength = 0;
            i += lineBreak - 1;
        } else if (++lineLength > MaxLineLength) {
            return false;
        }
    }
    return true;
}

QString cut(const QString &text)
{
    QString shown;
    shown.reserve(MaxLines * (MaxLineLength + 3));
    qsizetype lines = 1;
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const qsizetype lineBreak = lineBreakAt(text, i)) {
            // At the end of the fortieth line the rest is dropped; an ellipsis is added unless
            // that line already got one for being too long.
            if (lines == MaxLines) {
                if (lineLength <= MaxLineLength)
                    shown += QChar(Ellipsis);
                break;
            }
            ++lines;
            lineLength = 0;
            shown += text.mid(i, lineBreak);
            i += lineBreak - 1;
        } else if (lineLength < MaxLineLength) {
            shown += text[i];
            ++lineLength;
        } else if (lineLength == MaxLineLength) {
            shown += QChar(Ellipsis);
            ++lineLength;
        }
    }
    return shown;
}

bool indented(const QString &text)
{
    return text.startsWith(QLatin1Char(' '));
}

QString withoutIndent(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

} // namespace

QString bounded(const QString &text)
{
    return fits(text) ? text : cut(text);
}

void setCellText(QTreeWidgetItem &item, int column, const QString &text)
{
    const bool whole = fits(text);
    // A whole text stored earlier is removed once a text fits, so wholeText falls back to the
    // cell's own text.
    if (whole) {
        item.setText(column, text);
        if (item.data(column, WholeTextRole).isValid())
            item.setData(column, WholeTextRole, QVariant());
    } else {
        item.setText(column, cut(text));
        item.setData(column, WholeTextRole, text);
    }
    // Only where the shown text would be read wrongly: a cell's own text is
    // what a screen reader reads otherwise.
    if (!whole || indented(text))
        item.setData(column, Qt::AccessibleTextRole, withoutIndent(text));
    else if (item.data(column, Qt::AccessibleTextRole).isValid())
        item.setData(column, Qt::AccessibleTextRole, QVariant());
}

void setFirstLineText(QTreeWidgetItem &item, int column, const QString &text)
{
    qsizetype end = 0;
    while (end < text.size() && !lineBreakAt(text, end))
        ++end;
    // With no line break the cell is written as any other cell.
    if (end == text.size()) {
        setCellText(item, column, text);
        return;
    }
    QString shown = bounded(text.left(end));
    // An ellipsis marks the dropped lines unless bounding already ended the first line with one.
    if (!shown.endsWith(QChar(Ellipsis)))
        shown += QLatin1Char(' ') + QChar(Ellipsis);
    item.setText(column, shown);
    item.setData(column, WholeTextRole, text);
    item.setData(column, Qt::AccessibleTextRole, withoutIndent(text));
}

QString wholeText(const QTreeWidgetItem &item, int column)
{
    const QVariant whole = item.data(column, WholeTextRole);
    return whole.isValid() ? whole.toString() : item.text(column);
}

} // namespace ShownText
