#pragma once

#include <QString>

// True when the file can be opened for reading; every failure is false.
// Only regular files count.
bool fileExists(const QString &path);

// True when `path` lies inside `folder` once links and ".." are resolved; a
// name taken from the database must not lead out of the program's folder.
bool insideFolder(const QString &path, const QString &folder);

// Why the file at path is no data file although it may look like one, or
// the empty text for an ordinary file (also one reached through links).
// Special files are pipes, sockets, devices and the files of the system's
// own file systems (/proc, /sys and the like), whose contents are the
// running system's: a data file that is a link to /proc/self/environ would
// show the program's environment in an error box.
QString specialFileReason(const QString &path);
