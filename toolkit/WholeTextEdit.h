#pragma once

#include <QPlainTextEdit>

#include <vector>

// A read-only text box for a text of any length that stays responsive.
// A text box lays out a paragraph as a whole, so a paragraph of megabytes
// takes seconds at every resize; this box shows overlong lines in pieces
// (each a paragraph of its own, laid out only when it comes into view) and
// gives the text back unchanged when the user copies a selection.
class WholeTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    // A line up to this long is shown as one paragraph, as written.
    static constexpr qsizetype LongestPiece = 10000;

    explicit WholeTextEdit(QWidget *parent = nullptr);

    void setWholeText(const QString &text);
    // The text last given to setWholeText, unchanged.
    const QString &wholeText() const { return m_text; }

protected:
    QMimeData *createMimeDataFromSelection() const override;

private:
    qsizetype textPosition(int documentPosition) const;

    QString m_text;
    // Where in m_text each paragraph of the document begins.
    std::vector<qsizetype> m_pieceStarts;
};
