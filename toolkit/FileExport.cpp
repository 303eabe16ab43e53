#include "toolkit/FileExport.h"

#include "core/errors/AppError.h"
#include "core/files/SafeFile.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxPresenter.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

const FileExport::Format FileExport::Csv{QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")};
const FileExport::Format FileExport::Html{QStringLiteral("HTML files (*.html *.htm)"), QStringLiteral("html")};
const FileExport::Format FileExport::Png{QStringLiteral("PNG pictures (*.png)"), QStringLiteral("png")};
const FileExport::Format FileExport::Svg{QStringLiteral("SVG pictures (*.svg)"), QStringLiteral("svg")};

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
    for (const QChar c : name.simplified()) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            file += QLatin1Char('_');
        else
            file += c;
    }
    file = file.left(100).trimmed();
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
        filters.append(format.filter);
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
        const QFileInfo target(path);
        if (target.isDir()) {
            reportFailure(path, QStringLiteral("A folder of that name is already there."));
            return {};
        }
        // Declining to replace goes back to the dialog, at the same name.
        if (target.exists() && !m_platform.files.confirmReplace(m_parent, path)) {
            suggested = path;
            continue;
        }
        try {
            SafeFile::write(path, content(format));
        } catch (const AppError &error) {
            reportFailure(path, error.description());
            return {};
        }
        lastFolder() = target.absolutePath();
        return path;
    }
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
    m_platform.messages.show(QStringLiteral("The file could not be saved:\r\n%1\r\n\r\n%2\r\n\r\n"
                                            "Nothing was written. Choose another folder, or make room on the "
                                            "disk, and try again.")
                                     .arg(QDir::toNativeSeparators(path), why),
                             QStringLiteral("Export"), MessageIcon::Exclamation);
}
