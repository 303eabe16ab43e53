#include "toolkit/FileExport.h"

#include "core/errors/AppError.h"
#include "core/files/SafeFile.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxPresenter.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

const FileExport::Format FileExport::Csv{QStringLiteral(QT_TRANSLATE_NOOP("FileExport", "CSV files (*.csv)")),
                                         QStringLiteral("csv")};
const FileExport::Format FileExport::Html{
        QStringLiteral(QT_TRANSLATE_NOOP("FileExport", "HTML files (*.html *.htm)")), QStringLiteral("html")};
const FileExport::Format FileExport::Png{QStringLiteral(QT_TRANSLATE_NOOP("FileExport", "PNG pictures (*.png)")),
                                         QStringLiteral("png")};
const FileExport::Format FileExport::Svg{QStringLiteral(QT_TRANSLATE_NOOP("FileExport", "SVG pictures (*.svg)")),
                                         QStringLiteral("svg")};

namespace {

// The folder of the last export in this run; the program keeps no settings,
// so a new run starts in the user's documents.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

QString startFolder()
{
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace

FileExport::FileExport(QWidget *parent, Platform &platform) : m_parent(parent), m_platform(platform) {}

QString FileExport::fileNameOf(const QString &name)
{
    QString file;
    for (const QChar c : name.left(MaxNameCharacters * 4).simplified()) {
        // Control and format characters (a right-to-left override turns
        // "gpj.exe" into what reads as "exe.jpg") and what file systems refuse.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || QStringLiteral("/\\:*?\"<>|").contains(c))
            file += QLatin1Char('_');
        else
            file += c;
    }
    // Bounded in the bytes that file systems count (255 for a whole name),
    // leaving room for the extension, and never inside a character.
    if (file.size() > MaxNameCharacters)
        file.truncate(MaxNameCharacters + 1);
    while (file.toUtf8().size() > MaxNameBytes || file.size() > MaxNameCharacters) {
        file.chop(1);
        if (!file.isEmpty() && file.back().isHighSurrogate())
            file.chop(1);
    }
    file = file.trimmed();
    while (file.startsWith(QLatin1Char('.')))
        file.remove(0, 1);
    return file.isEmpty() ? QStringLiteral("Kartavia") : file;
}

QString FileExport::save(const QString &title, const QString &suggestedName, const QList<Format> &formats,
                         const Content &content)
{
    if (formats.isEmpty())
        return {};
    QStringList filters;
    for (const Format &format : formats)
        filters.append(QCoreApplication::translate("FileExport", format.filter.toUtf8().constData()));
    QString filter = filters.first();
    QString suggested =
            QDir(startFolder()).filePath(fileNameOf(suggestedName) + QLatin1Char('.') + formats.first().suffix);

    for (;;) {
        QString path = m_platform.files.saveFileName(m_parent, title, suggested, filters, filter);
        if (path.isEmpty())
            return {};
        // The file is what its name says: a suffix of one of the formats
        // picks that format, whichever filter is chosen; any other name gets
        // the chosen format's suffix.
        int format = formatOfSuffix(formats, QFileInfo(path).suffix());
        if (format < 0) {
            format = std::max<int>(0, int(filters.indexOf(filter)));
            path += QLatin1Char('.') + formats.at(format).suffix;
        }
        const QString real = realFile(path);
        if (real.isEmpty())
            return {};
        // Declining to replace goes back to the dialog, at the same name.
        if (QFileInfo::exists(real) && !m_platform.files.confirmReplace(m_parent, real)) {
            suggested = path;
            continue;
        }
        QByteArray bytes;
        try {
            bytes = content(format);
        } catch (const AppError &error) {
            reportFailure(real, error.description());
            return {};
        }
        if (!writeTo(real, bytes))
            return {};
        lastFolder() = QFileInfo(path).absolutePath();
        return real;
    }
}

QString FileExport::realFile(const QString &path) const
{
    const QFileInfo chosen(path);
    // A link is followed to the file it names, as editors do, and that file
    // is the one named and written; a link to nothing (or to a link loop) is
    // refused, since following it would make a file outside the chosen folder.
    if (chosen.isSymLink() && !chosen.exists()) {
        reportFailure(path,
                      QCoreApplication::translate("FileExport",
                                                  "The name is a link to %1, which is not there; "
                                                  "a link is followed only to an existing file.")
                              .arg(QDir::toNativeSeparators(chosen.symLinkTarget())));
        return {};
    }
    const QString real = chosen.exists() ? chosen.canonicalFilePath() : chosen.absoluteFilePath();
    if (QFileInfo(real).isDir()) {
        reportFailure(real, QCoreApplication::translate("FileExport", "A folder of that name is already there."));
        return {};
    }
    return real;
}

bool FileExport::writeTo(const QString &path, const QByteArray &bytes) const
{
    try {
        SafeFile::write(path, bytes);
        return true;
    } catch (const AppError &error) {
        reportFailure(path, error.description());
        return false;
    }
}

QString FileExport::write(const QString &path, const QByteArray &bytes) const
{
    const QString real = realFile(path);
    if (real.isEmpty() || !writeTo(real, bytes))
        return {};
    return real;
}

int FileExport::formatOfSuffix(const QList<Format> &formats, const QString &suffix)
{
    if (suffix.isEmpty())
        return -1;
    const QString wanted = QStringLiteral("*.") + suffix.toLower();
    for (qsizetype i = 0; i < formats.size(); ++i) {
        // The patterns between the filter's brackets: "(*.html *.htm)".
        const QString &filter = formats.at(i).filter;
        const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
        const QString patterns = open < 0 ? QString() : filter.mid(open + 1).chopped(1);
        if (suffix.compare(formats.at(i).suffix, Qt::CaseInsensitive) == 0
            || patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(wanted))
            return int(i);
    }
    return -1;
}

void FileExport::reportFailure(const QString &path, const QString &reason) const
{
    QString why = reason.trimmed();
    if (!why.endsWith(QLatin1Char('.')))
        why += QLatin1Char('.');
    m_platform.messages.show(
            QCoreApplication::translate("FileExport", "The file could not be saved:")
                    + QStringLiteral("\r\n%1\r\n\r\n%2\r\n\r\n").arg(QDir::toNativeSeparators(path), why)
                    + QCoreApplication::translate("FileExport",
                                                  "Nothing was written. Choose another folder, or "
                                                  "make room on the disk, and try again."),
            QCoreApplication::translate("FileExport", "Export"), MessageIcon::Exclamation);
}
