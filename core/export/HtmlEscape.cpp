/*
 * Escapes with QString::toHtmlEscaped, then replaces CR LF first, so it becomes one <br>, then
 * lone LF and CR.
 */
#include "core/export/HtmlEscape.h"

QString htmlEscaped(const QString &text)
{
    QString html = text.toHtmlEscaped();
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return html;
}
