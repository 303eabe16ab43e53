/*
 * forbidden picks out the characters XML forbids. printable replaces them in place. escaped also
 * writes the five markup characters as references. escapedLines adds <br> after escaping.
 * plainAsRich wraps escaped text for widgets.
 */
#include "core/export/MarkupText.h"

namespace MarkupText {

namespace {

bool forbidden(QChar c)
{
    const char16_t u = c.unicode();
    // Tab, LF and CR are the only characters below 0x20 that pass.
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7f || u == 0xfffe || u == 0xffff;
}

} // namespace

QString printable(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (forbidden(c))
            c = QChar(QChar::ReplacementCharacter);
    return out;
}

QString escaped(const QString &text)
{
    QString out;
    // An eighth over the input's length leaves room for the references before the string has to
    // grow.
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
        default:
            out += forbidden(c) ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    return out;
}

QString escapedLines(const QString &text)
{
    // Escaping comes first so that the inserted <br> tags are not escaped themselves. CR LF is
    // replaced before lone LF and CR, so it gives one <br>.
    QString html = escaped(text);
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return html;
}

QString plainAsRich(const QString &text)
{
    // Without a "<" no widget takes the text for rich text: it stays as it is.
    if (!text.contains(QLatin1Char('<')))
        return text;
    // pre-wrap keeps the text's spaces and line breaks as written.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + escaped(text) + QStringLiteral("</p>");
}

} // namespace MarkupText
