/*
 * Builds a CSV file in memory. addRecord turns each field into its written form with field, and
 * appends the record as UTF-8 to one growing buffer. textCell is a separate step that callers
 * apply to text values before passing them in.
 */
#include "core/export/CsvWriter.h"

#include <QRegularExpression>

// The buffer starts with the UTF-8 byte order mark, so bytes() holds it even before any record is
// added.
CsvWriter::CsvWriter() : m_bytes("\xEF\xBB\xBF") {}

QString CsvWriter::field(const QString &text)
{
    bool quote = false;
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') {
            quote = true;
            break;
        }
    }
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
        quote = true;
    if (!quote)
        return text;
    QString quoted = text;
    // For example, say "hi" is written as "say ""hi""".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvWriter::textCell(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QChar first = text.front();
    bool formula = first == u'=' || first == u'+' || first == u'@' || first == u'\t' || first == u'\r';
    if (first == u'-') {
        // "-1.50 km", "-2.5 %" or "-$1.134 trillion" stay as they are; "-2+3",
        // "-$A$1" or "-cmd|..." do not.
        static const QRegularExpression figure(QStringLiteral("^-\\$?[0-9][0-9.,]*(\\s[\\p{L}%$ .]*)?$"));
        formula = !figure.match(text).hasMatch();
    }
    return formula ? QLatin1Char('\'') + text : text;
}

void CsvWriter::addRecord(const QStringList &fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        line += field(fields.at(i));
    }
    line += QStringLiteral("\r\n");
    // An empty list still writes a record: a bare CR LF.
    m_bytes += line.toUtf8();
}
