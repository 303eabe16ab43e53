#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;
struct Platform;

// Putting something on paper, as every window that prints does it: the
// print dialog and then the printing, or the print preview, each shown
// through the modal seam.
namespace PrintJob {

// Paints the sheets onto a printer or a PDF writer; returns how many, 0
// when the device could not be started.
using Paint = std::function<int(QPagedPaintDevice &)>;

// The print dialog titled `title`, then the sheets. A PDF chosen as "Print
// to File" is made in memory and written as an export is, whole or not at
// all: the printer would write it in place and leave a cut file behind on a
// full disk, without a word.
void print(QWidget &parent, Platform &platform, const QString &docName, const QString &title, const Paint &paint);

// The print preview titled `title`, which paints the sheets as it needs them.
void preview(QWidget &parent, Platform &platform, const QString &docName, const QString &title,
             const Paint &paint);

} // namespace PrintJob
