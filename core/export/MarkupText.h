#pragma once

#include <QString>

// The one way a text from the data goes into markup (the HTML page, the SVG
// picture, the printed page's rich text, a tooltip): every character that
// markup reads as markup is written as a character reference, so no tag,
// attribute, entity or address in the data ever comes alive. Control
// characters, which XML forbids, become U+FFFD.
namespace MarkupText {

// For element content and quoted attribute values.
QString escaped(const QString &text);
// The same with each line break as <br>.
QString escapedLines(const QString &text);
// The text with the control characters that XML forbids as U+FFFD, for a
// text that a writer puts into markup itself (a painter's text in an SVG).
QString printable(const QString &text);
// A plain text for widgets such as tooltips that guess whether a text is
// rich: a text that could pass for markup comes back as rich text that
// shows it as written; any other comes back as it is.
QString plainAsRich(const QString &text);

} // namespace MarkupText
