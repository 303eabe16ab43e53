#pragma once

#include "core/export/PageExport.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

// A country's page on paper: the name, the flag, every tab's rows under
// the tab's heading with the groups' headings, long texts flowing on to the
// next sheet; each sheet's footer carries the source and "Page n of m".
namespace PagePrint {

// The body of the printout as a document laid out for `device`, sized to
// `bodySize` per sheet; `locator`, a map of where the country lies, goes
// beside the flag when there is one.
void layOut(QTextDocument &document, const ExportedPage &page, const QImage &flag, QPagedPaintDevice &device,
            const QSizeF &bodySize, const QImage &locator = {});

// Paints the page onto the printer's sheets. Returns the number of sheets,
// 0 when the printer could not be started.
int print(QPrinter &printer, const ExportedPage &page, const QImage &flag, const QImage &locator = {});

} // namespace PagePrint
