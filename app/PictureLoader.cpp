#include "app/PictureLoader.h"

#include "core/errors/AppError.h"
#include "core/files/JpegStructure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QSize>
#include <QtEndian>

#include <algorithm>

namespace {

// Far above any flag or map that a page shows.
constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;

// Kinds whose readers take everything from the bytes they are given. Others
// (SVG, for one) may load further files named inside the picture.
bool isSelfContained(const QByteArray &format)
{
    static const QList<QByteArray> kinds{"png", "jpeg", "jpg", "gif", "bmp"};
    return kinds.contains(format.toLower());
}

// libpng allocates what a chunk's length claims before reading it, so a
// chunk that claims gigabytes takes them even in a tiny file. A PNG whose
// chunks do not fit in its bytes is damaged and is not decoded at all.
bool pngChunksFit(QByteArrayView bytes)
{
    constexpr qsizetype SignatureSize = 8;
    constexpr qsizetype FrameSize = 12; // length, type, checksum
    qsizetype at = SignatureSize;
    while (at + FrameSize <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.data() + at);
        if (length > quint64(bytes.size() - at - FrameSize))
            return false;
        if (bytes.sliced(at + 4, 4) == "IEND")
            return true;
        at += FrameSize + qsizetype(length);
    }
    return false;
}

// Pictures are decoded on the window's thread, so the work of decoding one
// is judged from its header before any of it is done. A flag is 1000 pixels
// wide; these limits keep any picture within about a second.
constexpr qint64 MaxPixels = qint64(4096) * 4096;
// Pixels times scans of a progressive JPEG: each scan is a pass over the
// frame. A progressive picture of the largest size has about ten scans and
// takes over a second; eight passes over it stay within one.
constexpr qint64 MaxJpegWork = MaxPixels * 8;

// 16777216 as "16,777,216": figures of that size are read more easily grouped.
QString grouped(qint64 number)
{
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > (number < 0 ? 1 : 0); at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

[[noreturn]] void invalidPicture(const QString &path, const QString &why)
{
    throw AppError(ErrorNumber::InvalidPicture,
                   QCoreApplication::translate("PictureLoader", "Invalid picture: %1 (%2)").arg(path, why));
}

// Refuses, before decoding, a picture whose decoding would take too long or
// more memory than allowed, naming its size and the limit.
void checkBudget(const QString &path, const QByteArray &bytes, const QByteArray &format, QSize size,
                 int allocationLimitMB)
{
    const bool jpeg = format.toLower() == "jpeg" || format.toLower() == "jpg";
    const JpegStructure structure = jpeg ? JpegStructure::of(bytes) : JpegStructure();
    if (structure.valid)
        size = QSize(structure.width, structure.height);
    if (!size.isValid())
        return; // the decoder finds nothing to decode and says so
    const qint64 pixels = qint64(size.width()) * size.height();
    const QString dimensions =
            QCoreApplication::translate("PictureLoader", "%1 × %2 pixels").arg(size.width()).arg(size.height());
    if (pixels > MaxPixels)
        invalidPicture(path,
                       QCoreApplication::translate("PictureLoader",
                                                   "the picture is %1, %2 pixels in all; the limit is %3 pixels")
                               .arg(dimensions, grouped(pixels), grouped(MaxPixels)));
    // Four bytes a pixel is what the decoded picture takes.
    const qint64 bytesNeeded = pixels * 4;
    if (bytesNeeded > qint64(allocationLimitMB) << 20)
        invalidPicture(path,
                       QCoreApplication::translate(
                               "PictureLoader", "the picture is %1 and needs %2 MB of memory; the limit is %3 MB")
                               .arg(dimensions)
                               .arg((bytesNeeded + (1 << 20) - 1) >> 20)
                               .arg(allocationLimitMB));
    // Every scan is a pass over the frame (at least a small one: a scan has
    // a cost of its own, whatever the picture's size).
    const qint64 work = structure.scans * std::max<qint64>(pixels, 65536);
    if (structure.valid && work > MaxJpegWork)
        invalidPicture(path,
                       QCoreApplication::translate("PictureLoader",
                                                   "the JPEG picture is %1 in %2 scans, too much work to decode; "
                                                   "the limit is %3 pixels × scans, this picture needs %4")
                               .arg(dimensions, grouped(structure.scans), grouped(MaxJpegWork), grouped(work)));
}

} // namespace

QImage loadPicture(const QString &path, int allocationLimitMB)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        invalidPicture(path, file.errorString());
    // A pipe or device has no end to wait for.
    if (file.isSequential())
        invalidPicture(path, QCoreApplication::translate("PictureLoader", "not a regular file"));
    if (file.size() > MaxFileBytes)
        invalidPicture(path,
                       QCoreApplication::translate("PictureLoader", "the file is larger than %1 MB")
                               .arg(MaxFileBytes >> 20));
    // Reading asks for a buffer of the size given: the file's own, and one
    // byte more to see whether it has grown past the limit meanwhile.
    QByteArray bytes = file.read(file.size() + 1);
    file.close();
    if (bytes.size() > MaxFileBytes)
        invalidPicture(path,
                       QCoreApplication::translate("PictureLoader", "the file is larger than %1 MB")
                               .arg(MaxFileBytes >> 20));

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The kind comes from the bytes, never from the name.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!isSelfContained(format))
        invalidPicture(path,
                       format.isEmpty()
                               ? QCoreApplication::translate("PictureLoader", "not a picture")
                               : QCoreApplication::translate("PictureLoader", "%1 pictures are not shown")
                                         .arg(QString::fromLatin1(format.toUpper())));
    if (format.toLower() == "png" && !pngChunksFit(bytes))
        invalidPicture(path, QCoreApplication::translate("PictureLoader", "the PNG file is damaged"));
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(allocationLimitMB);
    reader.setAutoTransform(true);
    checkBudget(path, bytes, format, reader.size(), allocationLimitMB);
    QImage image = reader.read();
    if (image.isNull())
        invalidPicture(path, reader.errorString());
    return image;
}
