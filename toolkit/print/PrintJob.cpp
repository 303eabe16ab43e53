/*
 * Runs a print or a print preview for a window through the paper module. print shows the print
 * dialog modally and, once accepted, paints straight onto the printer, unless the dialog chose a
 * PDF file. In that case the sheets are painted into a PDF writer over an in-memory buffer and
 * written through FileExport, or reported as a failure. preview hands the paint function to the
 * preview dialog, which calls it as it needs the sheets.
 */
#include "toolkit/print/PrintJob.h"

#include "core/errors/AppError.h"
#include "platform/MessageBoxPresenter.h"
#include "platform/ModalPresenter.h"
#include "platform/Platform.h"
#include "toolkit/FileExport.h"
#include "toolkit/WaitCursor.h"
#include "toolkit/print/PaperDevices.h"
#include "toolkit/print/PaperLibrary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QPagedPaintDevice>
#include <QPdfWriter>

namespace PrintJob {

namespace {

// The paper module, or a box that says why there is none.
const PaperDevices *paperDevices(Platform &platform)
{
    // A module that cannot be loaded becomes a message box, and the caller gets null and does
    // nothing further.
    try {
        return &PaperLibrary::devices();
    } catch (const AppError &error) {
        platform.messages.show(error.description(), QCoreApplication::translate("PrintJob", "Print"),
                               MessageIcon::Exclamation);
        return nullptr;
    }
}

} // namespace

void print(QWidget &parent, Platform &platform, const QString &docName, const QString &title, const Paint &paint)
{
    const PaperDevices *paper = paperDevices(platform);
    if (!paper)
        return;
    const std::unique_ptr<QPagedPaintDevice> printer = paper->printer(docName);
    const std::unique_ptr<QDialog> dialog = paper->printDialog(*printer, parent);
    dialog->setObjectName(QStringLiteral("dlgPrint"));
    dialog->setWindowTitle(title);
    platform.modal.showModal(*dialog);
    // Anything but acceptance, such as a cancel, ends the job without painting.
    if (dialog->result() != QDialog::Accepted)
        return;
    WaitCursor hourglass;
    const PaperDevices::Choice chosen = paper->choice(*printer);
    const QString &pdfFile = chosen.pdfFile;
    // With no PDF file chosen, the sheets go straight to the printer and their count is not
    // checked.
    if (pdfFile.isEmpty()) {
        paint(*printer);
        return;
    }
    QByteArray pdf;
    int sheets = 0;
    {
        // The writer takes the dialog's page layout, resolution, title and creator, so the PDF
        // matches what the printer would have made. The block ends the writer and the buffer
        // before the bytes are checked.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer->pageLayout());
        writer.setResolution(chosen.resolution);
        writer.setTitle(chosen.docName);
        writer.setCreator(chosen.creator);
        sheets = paint(writer);
    }
    FileExport exporter(&parent, platform);
    // No sheets or no bytes are reported as a failure, and nothing is written to the chosen file.
    if (sheets == 0 || pdf.isEmpty())
        exporter.reportWriteFailure(pdfFile, QStringLiteral("The PDF could not be made."));
    else
        exporter.write(pdfFile, pdf);
}

void preview(QWidget &parent, Platform &platform, const QString &docName, const QString &title,
             const Paint &paint)
{
    const PaperDevices *paper = paperDevices(platform);
    if (!paper)
        return;
    const std::unique_ptr<QPagedPaintDevice> printer = paper->printer(docName);
    // The paint function is captured by reference, which holds because the dialog is shown and
    // destroyed within this call. Its sheet count is dropped.
    const std::unique_ptr<QDialog> dialog =
            paper->previewDialog(*printer, parent, [&paint](QPagedPaintDevice &target) { paint(target); });
    dialog->setObjectName(QStringLiteral("dlgPrintPreview"));
    dialog->setWindowTitle(title);
    platform.modal.showModal(*dialog);
}

} // namespace PrintJob
