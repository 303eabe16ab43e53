#pragma once

#include <QString>

// True when the file can be opened for reading; every failure is false.
// Only regular files count.
bool fileExists(const QString &path);

// True when `path` lies inside `folder` once links and ".." are resolved; a
// name taken from the database must not lead out of the program's folder.
bool insideFolder(const QString &path, const QString &folder);
