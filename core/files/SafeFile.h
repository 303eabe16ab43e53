#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file or nothing: the bytes go to a temporary file beside
// it, which replaces the file only when every byte is on disk. A failed
// write (no permission, a full disk, a file size limit) leaves the folder as
// it was and throws AppError whose description is the system's reason.
namespace SafeFile {

void write(const QString &path, const QByteArray &bytes);

} // namespace SafeFile
