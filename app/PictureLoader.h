#pragma once

#include <QImage>
#include <QString>

// Reads a picture file. A file that is not a picture, or one that claims
// more memory than the limit, throws AppError (481, invalid picture).
QImage loadPicture(const QString &path, int allocationLimitMB);
