#pragma once

#include <QPlainTextEdit>

#include <vector>

// A read-only text box for a text of any length that stays responsive.
// A text box lays out a paragraph as a whole, so a paragraph of megabytes
// takes seconds at every resize; this box shows overlong lines in pieces
// (each a paragraph of its own, laid out only when it comes into view) and
// gives the text back unchanged when the user copies a selection. A text
// of very many lines is shown up to MostPieces paragraphs, followed by a
// line that says how much is not shown; a selection that reaches that line
// copies the text to its end.
class WholeTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    // A line up to this long is shown as one paragraph, as written.
    static constexpr qsizetype LongestPiece = 10000;
    // Paragraphs shown: laying out a million takes seconds, and nobody reads
    // that far in a detail window.
    static constexpr qsizetype MostPieces = 10000;

    explicit WholeTextEdit(QWidget *parent = nullptr);

    void setWholeText(const QString &text);
    // The text last given to setWholeText, unchanged.
    const QString &wholeText() const { return m_text; }
    // True when the end of the text is not shown.
    bool isCut() const { return m_cut; }
    // The closing line that stands for what is not shown.
    static QString cutMark(qsizetype characters, qsizetype lines);

protected:
    QMimeData *createMimeDataFromSelection() const override;

private:
    qsizetype textPosition(int documentPosition) const;

    QString m_text;
    // Where in m_text each paragraph of the document begins.
    std::vector<qsizetype> m_pieceStarts;
    bool m_cut = false;
};
