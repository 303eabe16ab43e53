#include "core/export/MarkupText.h"

namespace MarkupText {

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        case '\t':
        case '\n':
        case '\r':
            out += c;
            break;
        default:
            out += c.unicode() < 0x20 || c.unicode() == 0x7f || c.unicode() == 0xfffe || c.unicode() == 0xffff
                    ? QChar(QChar::ReplacementCharacter)
                    : c;
        }
    }
    return out;
}

QString escapedLines(const QString &text)
{
    QString html = escaped(text);
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return html;
}

QString plainAsRich(const QString &text)
{
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + escaped(text) + QStringLiteral("</p>");
}

} // namespace MarkupText
