// The writers that put data into markup: the HTML page, the SVG picture and
// a tooltip's rich text. The input's text, split at zero bytes, gives the
// country, a tab's caption and rows; whatever it holds, no live markup may
// come out (tests/support/LiveMarkup.h is the oracle), and the SVG must
// stay well-formed XML. (The map paints no text of the data; the picture's
// caption line is the data's text that the SVG carries.)
#include "core/export/MarkupText.h"
#include "core/export/PageExport.h"
#include "fuzz/FuzzSupport.h"
#include "tests/support/LiveMarkup.h"
#include "toolkit/PictureExport.h"

#include <QGuiApplication>
#include <QPainter>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>

namespace {

void check(const QString &what, const QString &markup, const QSet<QString> &tags)
{
    const QString found = LiveMarkup::find(markup, tags);
    if (!found.isEmpty()) {
        std::fprintf(stderr, "live markup in the %s: %s\n", qPrintable(what), qPrintable(found));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_markup";
    static char *argv[] = {name, nullptr};
    // Never destroyed: the fonts and the platform stay until the process ends.
    static auto *app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);

    const QStringList parts = QString::fromUtf8(FuzzSupport::bytesOf(data, size)).split(QChar(0));
    ExportedPage page;
    page.country = parts.value(0);
    page.edition = parts.value(1);
    ExportedTab tab;
    tab.caption = parts.value(2);
    for (qsizetype i = 3; i + 1 < parts.size(); i += 2) {
        PageRow row;
        row.kind = PageRowKind(i / 2 % 3);
        row.text = parts[i];
        row.value = parts[i + 1];
        tab.content.rows.append(row);
    }
    page.tabs.append(tab);
    check(QStringLiteral("HTML page"), QString::fromUtf8(PageExport::html(page)), LiveMarkup::htmlTags());

    const QByteArray svg = PictureExport::svg(
            QSize(40, 20),
            [](QPainter &painter, const QSize &size) { painter.fillRect(QRect(QPoint(), size), Qt::green); },
            {page.country, tab.caption});
    check(QStringLiteral("SVG picture"), QString::fromUtf8(svg), LiveMarkup::svgTags());
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) {
        std::fprintf(stderr, "SVG not well-formed: %s\n", qPrintable(xml.errorString()));
        std::abort();
    }
    check(QStringLiteral("tooltip"), MarkupText::plainAsRich(page.country), {QStringLiteral("p")});
    return 0;
}
