#pragma once

#include "core/export/PageExport.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// A country's page on paper: the name, the flag, every tab's rows under
// the tab's heading with the groups' headings, long texts flowing on to the
// next sheet; each sheet's footer carries the source and "Page n of m".
namespace PagePrint {

// A value on paper is cut as the detail window cuts it on screen: its
// first lines, within a bound of characters, then a line saying what is
// left; a page as a whole prints at most MostPageCharacters of values and
// MostSheets sheets. The bound of lines is tighter than the window's 10,000
// (170 sheets, seconds of preview): 2,000 lines fill about 35 sheets, and
// the largest value previews within a second.
inline constexpr qsizetype MostValueLines = 2000;
inline constexpr qsizetype MostValueCharacters = 50000;
inline constexpr qsizetype MostPageCharacters = 200000;
inline constexpr int MostSheets = 250;

// The value within the bounds, with the closing line when it is cut.
QString cutForPrint(const QString &value, qsizetype mostCharacters = MostValueCharacters);

// The body of the printout as a document laid out for `device`, sized to
// `bodySize` per sheet; `locator`, a map of where the country lies, goes
// beside the flag when there is one.
void layOut(QTextDocument &document, const ExportedPage &page, const QImage &flag, QPagedPaintDevice &device,
            const QSizeF &bodySize, const QImage &locator = {});

// The height of the footer at the foot of every sheet.
double footerHeight(QPagedPaintDevice &printer);
// The footer of sheet `sheet` (from 0) of `sheets`: a rule, then `name` and
// the source on the left and "Page n of m" on the right, with how many
// sheets were left out when `laidOut` is more than `sheets`.
void drawFooter(QPainter &painter, QPagedPaintDevice &printer, int sheet, int sheets, int laidOut,
                const QString &name, const QString &edition);

// Paints the page onto the sheets of a printer or a PDF writer. Returns the
// number of sheets, 0 when the device could not be started.
int print(QPagedPaintDevice &printer, const ExportedPage &page, const QImage &flag, const QImage &locator = {});

} // namespace PagePrint
