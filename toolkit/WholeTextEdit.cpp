#include "toolkit/WholeTextEdit.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>

namespace {

// The length of the paragraph break at `i` (CR LF counts as one), 0 for
// none: the characters at which a text document starts a new paragraph.
qsizetype paragraphBreakAt(const QString &text, qsizetype i)
{
    const QChar c = text[i];
    if (c == QLatin1Char('\r'))
        return i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? 2 : 1;
    return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1)
            ? 1
            : 0;
}

// Where to end a piece of an overlong line that begins at `start`: after
// the last blank of its final quarter, so that the break falls where the
// text would wrap anyway, else after LongestPiece characters.
qsizetype pieceEnd(const QString &text, qsizetype start)
{
    const qsizetype hardEnd = start + WholeTextEdit::LongestPiece;
    for (qsizetype i = hardEnd; i > hardEnd - WholeTextEdit::LongestPiece / 4; --i) {
        if (text[i - 1] == QLatin1Char(' '))
            return i;
    }
    return hardEnd;
}

// The number of lines from `start` to the end of text.
qsizetype linesFrom(const QString &text, qsizetype start)
{
    qsizetype lines = 1;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (const qsizetype lineBreak = paragraphBreakAt(text, i)) {
            ++lines;
            i += lineBreak - 1;
        }
    }
    return lines;
}

} // namespace

WholeTextEdit::WholeTextEdit(QWidget *parent) : QPlainTextEdit(parent) {}

QString WholeTextEdit::cutMark(qsizetype characters, qsizetype lines)
{
    // Each count in its own phrase, so that each takes its own plural.
    return tr("[… %1 in %2 are not shown here. Select all (Ctrl+A) and copy (Ctrl+C) to get the whole value.]")
            .arg(tr("%Ln more characters", nullptr, int(std::min<qsizetype>(characters, INT_MAX))),
                 tr("%Ln more lines", nullptr, int(std::min<qsizetype>(lines, INT_MAX))));
}

void WholeTextEdit::setWholeText(const QString &text)
{
    m_text = text;
    m_pieceStarts.clear();
    m_cut = false;
    QString shown;
    shown.reserve(qMin(text.size(), MostPieces * LongestPiece) + MostPieces + 1);
    qsizetype start = 0;
    m_pieceStarts.push_back(0);
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const qsizetype lineBreak = i < text.size() ? paragraphBreakAt(text, i) : 1;
        if (lineBreak == 0 && i - start < LongestPiece)
            continue;
        const qsizetype end = lineBreak ? i : pieceEnd(text, start);
        shown += QStringView(text).mid(start, end - start);
        if (i == text.size())
            break;
        shown += QLatin1Char('\n');
        start = end + lineBreak;
        if (qsizetype(m_pieceStarts.size()) == MostPieces && start < text.size()) {
            // The mark gets no piece start: a position in it is the text's end.
            m_cut = true;
            shown += cutMark(text.size() - start, linesFrom(text, start));
            break;
        }
        m_pieceStarts.push_back(start);
        i = start - 1;
    }
    setPlainText(shown);
}

qsizetype WholeTextEdit::textPosition(int documentPosition) const
{
    const QTextBlock block = document()->findBlock(documentPosition);
    const std::size_t piece = std::size_t(qMax(0, block.blockNumber()));
    if (piece >= m_pieceStarts.size())
        return m_text.size();
    return qMin(m_text.size(), m_pieceStarts[piece] + (documentPosition - block.position()));
}

QMimeData *WholeTextEdit::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype from = textPosition(cursor.selectionStart());
    const qsizetype to = textPosition(cursor.selectionEnd());
    auto *data = new QMimeData;
    data->setText(m_text.mid(from, to - from));
    return data;
}
