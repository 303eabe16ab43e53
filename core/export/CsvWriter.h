#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Comma-separated values as spreadsheets read them: UTF-8 with a byte order
// mark (so that spreadsheet programs do not guess a code page), records
// ended by CR LF, a field quoted when it holds a comma, a quote, a line
// break or blanks at either end, quotes inside doubled.
class CsvWriter
{
public:
    CsvWriter();

    void addRecord(const QStringList &fields);
    const QByteArray &bytes() const { return m_bytes; }

    // One field as it is written.
    static QString field(const QString &text);
    // A text cell that a spreadsheet must not take for a formula: a text
    // beginning with "=", "+", "@", a tab or a carriage return, or with "-"
    // when it is not a plain signed figure, gets an apostrophe in front.
    static QString textCell(const QString &text);

private:
    QByteArray m_bytes;
};
