#include "app/PictureLoader.h"

#include "core/AppError.h"

#include <QImageReader>

QImage loadPicture(const QString &path, int allocationLimitMB)
{
    QImageReader reader(path);
    reader.setAllocationLimit(allocationLimitMB);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        throw AppError(ErrorNumber::InvalidPicture,
                       QStringLiteral("Invalid picture: %1 (%2)").arg(path, reader.errorString()));
    return image;
}
