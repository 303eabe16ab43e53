#pragma once

#include <QImage>
#include <QString>

// Reads a picture file. Only the file itself is read, once, and only kinds
// of picture that cannot refer to other files are decoded (PNG, JPEG, GIF,
// BMP): a picture never makes the viewer open another file. A file that is
// not such a picture, one larger than the size limit, or one that claims
// more memory than allocationLimitMB throws AppError (481, invalid picture).
QImage loadPicture(const QString &path, int allocationLimitMB);
