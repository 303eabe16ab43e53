#include "app/PictureLoader.h"

#include "core/AppError.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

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

[[noreturn]] void invalidPicture(const QString &path, const QString &why)
{
    throw AppError(ErrorNumber::InvalidPicture, QStringLiteral("Invalid picture: %1 (%2)").arg(path, why));
}

} // namespace

QImage loadPicture(const QString &path, int allocationLimitMB)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        invalidPicture(path, file.errorString());
    // A pipe or device has no end to wait for.
    if (file.isSequential())
        invalidPicture(path, QStringLiteral("not a regular file"));
    if (file.size() > MaxFileBytes)
        invalidPicture(path, QStringLiteral("the file is larger than %1 MB").arg(MaxFileBytes >> 20));
    // Reading asks for a buffer of the size given: the file's own, and one
    // byte more to see whether it has grown past the limit meanwhile.
    QByteArray bytes = file.read(file.size() + 1);
    file.close();
    if (bytes.size() > MaxFileBytes)
        invalidPicture(path, QStringLiteral("the file is larger than %1 MB").arg(MaxFileBytes >> 20));

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The kind comes from the bytes, never from the name.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!isSelfContained(format))
        invalidPicture(path, format.isEmpty() ? QStringLiteral("not a picture")
                                              : QStringLiteral("%1 pictures are not shown")
                                                        .arg(QString::fromLatin1(format.toUpper())));
    if (format.toLower() == "png" && !pngChunksFit(bytes))
        invalidPicture(path, QStringLiteral("the PNG file is damaged"));
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(allocationLimitMB);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        invalidPicture(path, reader.errorString());
    return image;
}
