#include "app/PictureLoader.h"

#include "core/AppError.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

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
    if (!file.isSequential() && file.size() > MaxFileBytes)
        invalidPicture(path, QStringLiteral("the file is larger than %1 MB").arg(MaxFileBytes >> 20));
    QByteArray bytes = file.read(MaxFileBytes + 1);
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
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(allocationLimitMB);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        invalidPicture(path, reader.errorString());
    return image;
}
