#pragma once

#include <QString>
#include <Qt>

class QTreeWidgetItem;

// Texts from the data files can be any length, but laying out and drawing a
// text costs time in proportion to its length: a caption, cell, tooltip or
// box text of megabytes freezes the window. Every such text is cut to what a
// screen can show; where the user asks for the whole value (the field detail
// window) it is kept beside the shown text.
namespace ShownText {

// More than a line of this many characters does not fit on any screen.
constexpr qsizetype MaxLineLength = 500;
// More lines than this do not fit on any screen either.
constexpr qsizetype MaxLines = 40;
// The mark of a text that was cut.
constexpr char16_t Ellipsis = u'\u2026';
// The role under which a cut list cell keeps its whole text.
constexpr int WholeTextRole = Qt::UserRole + 2;

// `text` unchanged when it fits; otherwise cut to MaxLines lines of at most
// MaxLineLength characters each, every cut marked with an ellipsis.
QString bounded(const QString &text);

// Writes a cell: the shown text bounded, the whole text kept for wholeText().
// A screen reader reads the whole text (Qt::AccessibleTextRole), without the
// blanks that indent a sub-field's row.
void setCellText(QTreeWidgetItem &item, int column, const QString &text);
// Writes a cell of a list whose rows are one line high: a text of several
// lines shows its first line, followed by an ellipsis; the whole text is
// kept for wholeText() and read whole by a screen reader.
void setFirstLineText(QTreeWidgetItem &item, int column, const QString &text);
// The text last written to a cell by setCellText (or setText), uncut.
QString wholeText(const QTreeWidgetItem &item, int column);

} // namespace ShownText
