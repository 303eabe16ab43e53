#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class clsItemCol;

// Reads a display template into a tab collection.
//
// Lines end at CR LF, CR or LF. A line starting with "!" adds a tab, one
// starting with "~" adds a group to the current tab, an empty line sends
// the following fields to the current tab again, and any other line with a
// bar is a field, name|precision|trailer|. Other lines are ignored.
//
// Failures throw AppError; the entries added before the failing line stay
// in the collection, which the reader never clears. The error of a line
// names the file, the line's number and the line. A file larger than a
// template can sensibly be, or one that a link leads to in /proc, /sys or
// /dev, is refused before anything is read.
class TemplateReader
{
public:
    static void read(const QString &path, clsItemCol &tabs);
    static void readText(const QByteArray &bytes, clsItemCol &tabs,
                         const QString &fileName = QStringLiteral("template.txt"));
    // "template.txt, line 3: ColumnA|x|", the line cut when it is long.
    static QString whereText(const QString &fileName, qint32 lineNumber, QStringView line);

    // UTF-8 when the bytes are valid UTF-8, else Windows-1252; a leading
    // UTF-8 byte-order mark is dropped.
    static QString decode(const QByteArray &bytes);
};
