#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;
struct Platform;

// Pictures that other programs open: anything that can paint itself onto a
// painter at a given size (a map with its legend, say) as PNG or SVG, with
// a line below naming what it shows and the source, which the file's own
// title and description fields repeat.
namespace PictureExport {

// Paints the picture into the rectangle (0, 0, size).
using Painting = std::function<void(QPainter &painter, const QSize &size)>;

// What the file names: "Rank by Area" and the source line.
struct Caption
{
    QString title;
    QString source;
};

// The whole picture's size: the painting's and the caption line's.
QSize fileSize(const QSize &size);

QByteArray png(const QSize &size, const Painting &paint, const Caption &caption);
// Throws AppError when the printing module, which writes SVG, cannot be loaded.
QByteArray svg(const QSize &size, const Painting &paint, const Caption &caption);

// Asks where to save (PNG or SVG) and writes the file as FileExport does.
// Returns the path written, or empty.
QString save(QWidget *parent, Platform &platform, const QString &suggestedName, const QSize &size,
             const Painting &paint, const Caption &caption);

} // namespace PictureExport
