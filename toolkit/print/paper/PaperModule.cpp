/*
 * Fills in the PaperDevices table with Qt's printer, print and preview dialogs, and SVG generator.
 * The exported entry hands out a pointer to one static table of these functions. Every function
 * given a paint device casts it back to a QPrinter, so each device must be one that printer made.
 */
#include "toolkit/print/PaperDevices.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

// The paper module: the only code that uses QtPrintSupport and QtSvg.
namespace {

std::unique_ptr<QPagedPaintDevice> printer(const QString &docName)
{
    // High resolution, so the painted sheets use the printer's full dpi.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(docName);
    return printer;
}

QPrinter &asPrinter(QPagedPaintDevice &device)
{
    return static_cast<QPrinter &>(device);
}

std::unique_ptr<QDialog> printDialog(QPagedPaintDevice &device, QWidget &parent)
{
    return std::make_unique<QPrintDialog>(&asPrinter(device), &parent);
}

std::unique_ptr<QDialog> previewDialog(QPagedPaintDevice &device, QWidget &parent,
                                       std::function<void(QPagedPaintDevice &)> paint)
{
    auto dialog = std::make_unique<QPrintPreviewDialog>(&asPrinter(device), &parent);
    // The paint function is moved into the connection, whose context is the dialog, so it lives as
    // long as the dialog does.
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [paint = std::move(paint)](QPrinter *target) { paint(*target); });
    return dialog;
}

PaperDevices::Choice choice(QPagedPaintDevice &device)
{
    const QPrinter &printer = asPrinter(device);
    // The file name is passed on only when the output format is PDF; any other choice gives an
    // empty name.
    return {printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString(),
            printer.resolution(), printer.docName(), printer.creator()};
}

std::unique_ptr<QPaintDevice> svgWriter(QIODevice &output, int resolution, const QSize &size,
                                        const QRect &viewBox, const QString &title, const QString &description)
{
    auto generator = std::make_unique<QSvgGenerator>();
    generator->setOutputDevice(&output);
    generator->setResolution(resolution);
    generator->setSize(size);
    generator->setViewBox(viewBox);
    generator->setTitle(title);
    generator->setDescription(description);
    return generator;
}

} // namespace

extern "C" Q_DECL_EXPORT const PaperDevices *kartavia_paper_devices()
{
    static const PaperDevices devices{printer, printDialog, previewDialog, choice, svgWriter};
    return &devices;
}
