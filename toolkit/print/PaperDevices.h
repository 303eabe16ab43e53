#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QIODevice;
class QPagedPaintDevice;
class QPaintDevice;
class QWidget;

// What printing and SVG pictures take from the libraries that make them.
// Those libraries (and the printing system's) are loaded with the paper
// module when a window first prints or saves an SVG picture, not at every
// start: the table is the whole of the module's face.
struct PaperDevices
{
    // A printer at its high resolution, for a document named `docName`.
    std::unique_ptr<QPagedPaintDevice> (*printer)(const QString &docName);
    // The print dialog over a printer made by `printer`.
    std::unique_ptr<QDialog> (*printDialog)(QPagedPaintDevice &printer, QWidget &parent);
    // The print preview over a printer made by `printer`; `paint` is called
    // whenever the preview needs the sheets.
    std::unique_ptr<QDialog> (*previewDialog)(QPagedPaintDevice &printer, QWidget &parent,
                                              std::function<void(QPagedPaintDevice &)> paint);

    // What the print dialog left in a printer made by `printer`.
    struct Choice
    {
        QString pdfFile; // empty unless "Print to File" as PDF was chosen
        int resolution = 0;
        QString docName;
        QString creator;
    };
    Choice (*choice)(QPagedPaintDevice &printer);

    // A device that writes what is painted on it to `output` as SVG.
    std::unique_ptr<QPaintDevice> (*svgWriter)(QIODevice &output, int resolution, const QSize &size,
                                               const QRect &viewBox, const QString &title,
                                               const QString &description);
};

// The name of the function through which the module hands out its table.
#define KARTAVIA_PAPER_ENTRY "kartavia_paper_devices"
