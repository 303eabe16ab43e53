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

    // Returns the path written (a link's target when the name chosen is a
    // link), or empty when the user cancelled or the write failed (its box
    // has then been shown).
    QString save(const QString &title, const QString &suggestedName, const QList<Format> &formats,
                 const Content &content);

    // Writes a file whose name was chosen elsewhere (the print dialog's PDF)
    // by the same rules: a link followed to an existing file, whole or
    // nothing, a box naming the file and the reason. Returns the path
    // written, empty after a failure.
    QString write(const QString &path, const QByteArray &bytes) const;

    // A file name made of a country's or a field's name: no folder
    // separators, control or format characters or characters that file
    // systems refuse, at most MaxNameCharacters and MaxNameBytes in UTF-8.
    static QString fileNameOf(const QString &name);
    static constexpr qsizetype MaxNameCharacters = 100;
    static constexpr qsizetype MaxNameBytes = 200;
    // The format whose suffix `suffix` is (any letter case), or -1.
    static int formatOfSuffix(const QList<Format> &formats, const QString &suffix);

    static const Format Csv;
    static const Format Html;
    static const Format Png;
    static const Format Svg;

    // The box of a write that failed: the file, the reason, nothing written.
    void reportWriteFailure(const QString &path, const QString &reason) const { reportFailure(path, reason); }

private:
    // The file a chosen name leads to; empty, after a box, when it cannot be written.
    QString realFile(const QString &path) const;
    bool writeTo(const QString &path, const QByteArray &bytes) const;
    void reportFailure(const QString &path, const QString &reason) const;

    QWidget *m_parent;
    Platform &m_platform;
};
