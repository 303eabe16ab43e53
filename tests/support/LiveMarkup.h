#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Looks through markup (HTML or SVG) for what would come alive in a browser
// or a rich-text widget beyond what the writer put there: a tag not among
// the writer's own, a raw "<" in text, an event attribute, a "javascript:"
// address, or an address that reaches outside the file. Used by the tests
// and by the markup fuzz target as their oracle.
namespace LiveMarkup {

inline const QSet<QString> &htmlTags()
{
    static const QSet<QString> tags{"html", "head", "meta",  "title", "style", "body", "h1", "h2", "h3",
                                    "p",    "img",  "table", "tr",    "th",    "td",   "br", "b"};
    return tags;
}

inline const QSet<QString> &svgTags()
{
    static const QSet<QString> tags{"svg",     "title",          "desc",           "defs",  "g",
                                    "path",    "rect",           "text",           "image", "polyline",
                                    "polygon", "line",           "linearGradient", "stop",  "circle",
                                    "ellipse", "radialGradient", "clipPath",       "use"};
    return tags;
}

namespace Detail {

inline bool nameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u':' || c == u'-' || c == u'_';
}

// An address that stays within the file or the program's own document.
inline bool inside(const QString &value)
{
    const QString v = value.trimmed().toLower();
    return v.isEmpty() || v.startsWith(u'#') || v.startsWith(QLatin1String("data:image/"))
            || v.startsWith(QLatin1String("kartavia-print:"));
}

inline QString squeezed(const QString &value)
{
    QString out;
    for (const QChar c : value)
        if (!c.isSpace() && c.unicode() >= 0x20)
            out += c.toLower();
    return out;
}

} // namespace Detail

// The first live piece found, described; empty when there is none.
inline QString find(const QString &markup, const QSet<QString> &allowedTags)
{
    using namespace Detail;
    const qsizetype n = markup.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (markup[i] != u'<')
            continue;
        if (i + 1 < n && (markup[i + 1] == u'!' || markup[i + 1] == u'?')) {
            const qsizetype end = markup.indexOf(u'>', i);
            if (end < 0)
                return QStringLiteral("an unclosed declaration");
            i = end;
            continue;
        }
        qsizetype at = i + 1;
        if (at < n && markup[at] == u'/')
            ++at;
        const qsizetype nameStart = at;
        while (at < n && nameChar(markup[at]))
            ++at;
        const QString name = markup.mid(nameStart, at - nameStart);
        if (name.isEmpty())
            return QStringLiteral("a raw \"<\" in the text at %1").arg(i);
        if (!allowedTags.contains(name))
            return QStringLiteral("the tag <%1>").arg(name);
        // The attributes up to the tag's end.
        while (at < n && markup[at] != u'>') {
            while (at < n && (markup[at].isSpace() || markup[at] == u'/'))
                ++at;
            const qsizetype attributeStart = at;
            while (at < n && nameChar(markup[at]))
                ++at;
            const QString attribute = markup.mid(attributeStart, at - attributeStart).toLower();
            if (attribute.isEmpty()) {
                if (at < n && markup[at] != u'>')
                    return QStringLiteral("a stray \"%1\" in the tag <%2>").arg(markup[at]).arg(name);
                break;
            }
            if (attribute.startsWith(QLatin1String("on")))
                return QStringLiteral("the event attribute %1").arg(attribute);
            QString value;
            while (at < n && markup[at].isSpace())
                ++at;
            if (at < n && markup[at] == u'=') {
                ++at;
                while (at < n && markup[at].isSpace())
                    ++at;
                if (at < n && (markup[at] == u'"' || markup[at] == u'\'')) {
                    const QChar quote = markup[at];
                    const qsizetype end = markup.indexOf(quote, at + 1);
                    if (end < 0)
                        return QStringLiteral("an unclosed attribute %1").arg(attribute);
                    value = markup.mid(at + 1, end - at - 1);
                    at = end + 1;
                } else {
                    return QStringLiteral("the unquoted attribute %1").arg(attribute);
                }
            }
            const QString plain = squeezed(value);
            if (plain.contains(QLatin1String("javascript:")) || plain.contains(QLatin1String("javascript&#")))
                return QStringLiteral("a javascript: address in %1").arg(attribute);
            const bool address = attribute == u"src" || attribute == u"href" || attribute == u"xlink:href"
                    || attribute == u"action" || attribute == u"background";
            if (address && !inside(value))
                return QStringLiteral("the outside address %1=\"%2\"").arg(attribute, value.left(60));
            if (plain.contains(QLatin1String("url(")) && !plain.contains(QLatin1String("url(#"))
                && !plain.contains(QLatin1String("url(data:image/")))
                return QStringLiteral("an outside url() in %1").arg(attribute);
        }
        i = at;
    }
    return {};
}

} // namespace LiveMarkup
