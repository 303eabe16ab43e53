#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QWidget;
struct Platform;

// Saves an exported file where the user chooses: the save dialog, the
// file's type (a typed suffix of one of the formats picks it; any other name
// gets the chosen format's suffix), the question before replacing a file, then a write
// that leaves the whole file or nothing, and a box naming the file and the
// reason when it fails. The program's own folder is never offered; it is
// used only when the user picks it.
class FileExport
{
public:
    struct Format
    {
        QString filter; // "CSV files (*.csv)"
        QString suffix; // "csv"
    };
    // The file's bytes in the chosen format (an index into the formats).
    using Content = std::function<QByteArray(int format)>;

    FileExport(QWidget *parent, Platform &platform);

    // Returns the path written, or empty when the user cancelled or the
    // write failed (its box has then been shown).
    QString save(const QString &title, const QString &suggestedName, const QList<Format> &formats,
                 const Content &content);

    // A file name made of a country's or a field's name: no folder
    // separators or characters that file systems refuse.
    static QString fileNameOf(const QString &name);
    // The format whose suffix `suffix` is (any letter case), or -1.
    static int formatOfSuffix(const QList<Format> &formats, const QString &suffix);

    static const Format Csv;
    static const Format Html;
    static const Format Png;
    static const Format Svg;

private:
    void reportFailure(const QString &path, const QString &reason) const;

    QWidget *m_parent;
    Platform &m_platform;
};
