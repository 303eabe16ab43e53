/*
 * Turns the Factbook's lightly marked-up texts into plain text. toPlain folds runs of <br> and <p>
 * tags into one CR LF, strips the remaining tags, and only then passes the text to decodeEntities,
 * which swaps numeric and named references for characters. hasMarkup tests with a looser pattern
 * whether any of that work is needed.
 */
#include "tools/factbook/HtmlText.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Names are looked up case-sensitively, which is why capital and small forms are listed apart; a
// name not found here stays as written.
const QHash<QString, QChar> &namedEntities()
{
    static const QHash<QString, QChar> table{
            {"nbsp", QChar(0x00a0)},
            {"amp", u'&'},
            {"lt", u'<'},
            {"gt", u'>'},
            {"quot", u'"'},
            {"apos", u'\''},
            {"deg", QChar(0x00b0)},
            {"ndash", QChar(0x2013)},
            {"mdash", QChar(0x2014)},
            {"lsquo", QChar(0x2018)},
            {"rsquo", QChar(0x2019)},
            {"ldquo", QChar(0x201c)},
            {"rdquo", QChar(0x201d)},
            {"hellip", QChar(0x2026)},
            {"middot", QChar(0x00b7)},
            {"frac12", QChar(0x00bd)},
            {"aacute", QChar(0x00e1)},
            {"Aacute", QChar(0x00c1)},
            {"eacute", QChar(0x00e9)},
            {"Eacute", QChar(0x00c9)},
            {"iacute", QChar(0x00ed)},
            {"Iacute", QChar(0x00cd)},
            {"oacute", QChar(0x00f3)},
            {"Oacute", QChar(0x00d3)},
            {"uacute", QChar(0x00fa)},
            {"Uacute", QChar(0x00da)},
            {"agrave", QChar(0x00e0)},
            {"egrave", QChar(0x00e8)},
            {"ugrave", QChar(0x00f9)},
            {"acirc", QChar(0x00e2)},
            {"ecirc", QChar(0x00ea)},
            {"icirc", QChar(0x00ee)},
            {"ocirc", QChar(0x00f4)},
            {"ucirc", QChar(0x00fb)},
            {"atilde", QChar(0x00e3)},
            {"otilde", QChar(0x00f5)},
            {"ntilde", QChar(0x00f1)},
            {"Ntilde", QChar(0x00d1)},
            {"auml", QChar(0x00e4)},
            {"euml", QChar(0x00eb)},
            {"iuml", QChar(0x00ef)},
            {"ouml", QChar(0x00f6)},
            {"Ouml", QChar(0x00d6)},
            {"uuml", QChar(0x00fc)},
            {"Uuml", QChar(0x00dc)},
            {"Auml", QChar(0x00c4)},
            {"aring", QChar(0x00e5)},
            {"Aring", QChar(0x00c5)},
            {"oslash", QChar(0x00f8)},
            {"Oslash", QChar(0x00d8)},
            {"szlig", QChar(0x00df)},
            {"ccedil", QChar(0x00e7)},
            {"Ccedil", QChar(0x00c7)},
            {"scaron", QChar(0x0161)},
            {"Scaron", QChar(0x0160)},
            {"aelig", QChar(0x00e6)},
    };
    return table;
}

QString decodeEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    // Decimal references take at most seven digits and hex at most six, so no oversized number
    // reaches toUInt; a name needs two to eleven characters, so "&a;" is not matched at all.
    static const QRegularExpression entity(
            QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,10});"));
    QString result;
    // from marks the start of the text not yet copied; each replaced match copies the span before
    // it and moves from past itself, so an unreplaced match stays inside the next span.
    qsizetype from = 0;
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        QString replacement;
        // The x test ignores case, so "&#X..." reads as hex too; "&#31;" parses to 31, below 0x20,
        // and is kept as written, and "&#xD800;" is refused as a surrogate.
        if (name.startsWith(u'#')) {
            bool ok = false;
            const uint code = name.startsWith(QStringLiteral("#x"), Qt::CaseInsensitive)
                    ? name.mid(2).toUInt(&ok, 16)
                    : name.mid(1).toUInt(&ok, 10);
            // No control characters, no surrogates: a text that cannot hurt the list.
            if (ok && code >= 0x20 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff) && code != 0x7f) {
                const char32_t point = code;
                replacement = QString::fromUcs4(&point, 1);
            }
        } else if (const auto named = namedEntities().constFind(name); named != namedEntities().constEnd()) {
            replacement = *named;
        }
        // A null replacement stands for both a refused number and an unknown name; from is left
        // where it was.
        if (replacement.isNull())
            continue; // unknown: kept as written
        result += QStringView(text).mid(from, match.capturedStart() - from);
        result += replacement;
        from = match.capturedEnd();
    }
    result += QStringView(text).mid(from);
    return result;
}

} // namespace

bool HtmlText::hasMarkup(const QString &text)
{
    static const QRegularExpression markup(QStringLiteral("</?[A-Za-z][^<>]*>|&#?[A-Za-z0-9]+;"));
    return markup.match(text).hasMatch();
}

QString HtmlText::toPlain(const QString &html)
{
    // One match swallows any run of breaks and the blanks around them: "a <br><br>\n b" becomes
    // "a\r\nb". A <p> with attributes counts, but <pre> does not, since a blank or ">" must follow
    // the "p".
    static const QRegularExpression breaks(QStringLiteral("\\s*(?:(?:<br\\s*/?>|</?p(?:\\s[^<>]*)?>)\\s*)+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("</?[A-Za-z][^<>]*>"));
    QString text = html;
    text.replace(breaks, QStringLiteral("\r\n"));
    text.remove(tags);
    text = decodeEntities(text);
    // A break at either end separates nothing.
    while (text.startsWith(QStringLiteral("\r\n")))
        text.remove(0, 2);
    while (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    // No-break spaces, written or decoded from "&nbsp;", become plain spaces before the final
    // trim, so none survives at either end.
    text.replace(QChar(0x00a0), u' ');
    return text.trimmed();
}
