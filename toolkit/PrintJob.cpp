/*
 * Prints, or previews, whatever a Paint callback draws onto a paged device. Printing asks for a
 * printer first. When the dialog chose PDF output to a file, the pages are painted into a
 * QPdfWriter over an in-memory buffer, and FileExport then writes the bytes or reports that
 * nothing was made.
 */
#include "toolkit/PrintJob.h"

#include "platform/ModalPresenter.h"
#include "platform/Platform.h"
#include "toolkit/FileExport.h"
#include "toolkit/WaitCursor.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace PrintJob {

void print(QWidget &parent, Platform &platform, const QString &docName, const QString &title, const Paint &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    QPrintDialog dialog(&printer, &parent);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    dialog.setWindowTitle(title);
    platform.modal.showModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    WaitCursor hourglass;
    // Only a PDF printer with a file name goes through memory; any other output is painted
    // straight onto the printer.
    const QString pdfFile = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (pdfFile.isEmpty()) {
        paint(printer);
        return;
    }
    QByteArray pdf;
    int sheets = 0;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        // The writer and its buffer go out of scope before `pdf` is read; zero sheets or no bytes
        // counts as failure.
        sheets = paint(writer);
    }
    FileExport exporter(&parent, platform);
    if (sheets == 0 || pdf.isEmpty())
        exporter.reportWriteFailure(pdfFile, QStringLiteral("The PDF could not be made."));
    else
        exporter.write(pdfFile, pdf);
}

void preview(QWidget &parent, Platform &platform, const QString &docName, const QString &title,
             const Paint &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    QPrintPreviewDialog dialog(&printer, &parent);
    dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
    dialog.setWindowTitle(title);
    // The preview asks for the pages whenever it needs them again, and each request paints onto
    // the printer it is given.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter *target) { paint(*target); });
    platform.modal.showModal(dialog);
}

} // namespace PrintJob
