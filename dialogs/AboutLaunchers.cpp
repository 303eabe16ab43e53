/*
 * Starts the system-information program and opens a web address in the browser, finding each
 * through registry values that GetKeyValue reads from the local-machine hive. The registry, the
 * program launcher, the message boxes and the file check all come in through the constructor. The
 * references are held but not owned, so those objects must outlive this one. StartSysInfo first
 * tries a full command line stored under one key, then a folder stored under another key joined
 * with the program name. OpenAddress puts the address into the registered browser command. A
 * std::exception from either path is caught and shown as a message box titled with the
 * application's name.
 */
#include "dialogs/AboutLaunchers.h"

#include "core/errors/AppError.h"
#include "dialogs/GetKeyValue.h"
#include "platform/MessageBoxPresenter.h"
#include "platform/ProgramLauncher.h"
#include "platform/RegistryApi.h"
#include "toolkit/BuildInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <exception>

namespace {

// Read below the local-machine hive: the first key's PATH value is a whole command line, and the
// second key's MSINFO value is only a folder.
const QString SysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString SysInfoLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
// Its unnamed (default) value is read as the browser's command.
const QString BrowserKey = QStringLiteral("SOFTWARE\\Classes\\HTTP\\shell\\open\\command");
const QString SysInfoProgram = QStringLiteral("MSINFO32.EXE");

// The caption of both failure message boxes.
QString applicationTitle()
{
    return QString::fromUtf8(BuildInfo::Title);
}

// A path with blanks stays one program name on the command line.
QString quotedIfBlank(const QString &path)
{
    // A space or a tab wraps the whole path in double quotes, so "/opt/my tools/MSINFO32.EXE"
    // starts as one program rather than "/opt/my" with arguments.
    if (path.contains(QLatin1Char(' ')) || path.contains(QLatin1Char('\t')))
        return QLatin1Char('"') + path + QLatin1Char('"');
    return path;
}

} // namespace

// The file test defaults to the static isNormalFile; any other callable with the same signature
// can replace the disk check.
AboutLaunchers::AboutLaunchers(RegistryApi &registry, ProgramLauncher &launcher, MessageBoxPresenter &messages,
                               FileTest isNormalFile)
    : m_registry(registry), m_launcher(launcher), m_messages(messages), m_isNormalFile(std::move(isNormalFile))
{
}

QString AboutLaunchers::sysInfoUnavailableText()
{
    return QCoreApplication::translate("AboutLaunchers", "System Information Is Unavailable At This Time");
}

QString AboutLaunchers::browserErrorText()
{
    return QCoreApplication::translate("AboutLaunchers",
                                       "There was an error when trying to start your browswer.");
}

bool AboutLaunchers::isNormalFile(const QString &path)
{
    // An empty path is refused before QFileInfo is built.
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A regular file marked hidden counts as missing, just as a folder does.
    return info.isFile() && !info.isHidden();
}

void AboutLaunchers::StartSysInfo()
{
    try {
        QString commandLine;
        QString folder;
        // The PATH value goes to the launcher verbatim: it is neither checked on disk nor quoted.
        if (GetKeyValue(m_registry, RegistryApi::LocalMachine, SysInfoKey, QStringLiteral("PATH"), commandLine)) {
            // Taken as it stands: whatever it names, the start tells.
        } else if (GetKeyValue(m_registry, RegistryApi::LocalMachine, SysInfoLocationKey,
                               QStringLiteral("MSINFO"), folder)) {
            // The path is built here rather than read whole, so it is checked before starting; a
            // folder of "D:/Tools" gives "D:/Tools/MSINFO32.EXE".
            const QString program = folder + QLatin1Char('/') + SysInfoProgram;
            if (!m_isNormalFile(program))
                throw AppError(ErrorNumber::FileNotFound,
                               QCoreApplication::translate("AboutLaunchers", "File not found"));
            commandLine = quotedIfBlank(program);
        } else {
            // Neither value could be read.
            throw AppError(ErrorNumber::FileNotFound,
                           QCoreApplication::translate("AboutLaunchers", "File not found"));
        }
        // A failure inside start is caught below as well.
        m_launcher.start(commandLine, LaunchWindow::NormalFocus);
    } catch (const std::exception &) {
        // Unlike the browser's failure, this message shows no icon.
        m_messages.show(sysInfoUnavailableText(), applicationTitle(), MessageIcon::None);
    }
}

QString AboutLaunchers::commandLineAddress(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (url.isValid() && !url.scheme().isEmpty())
        return QString::fromLatin1(url.toEncoded());
    return address;
}

QString AboutLaunchers::browserCommand(const QString &command, const QString &address)
{
    const QString target = commandLineAddress(address);
    // A command of only blanks counts as none, so the address alone becomes the command line.
    if (command.trimmed().isEmpty())
        return target;
    QString line = command;
    if (line.contains(QStringLiteral("%1")))
        return line.replace(QStringLiteral("%1"), target);
    return line + QLatin1Char(' ') + target;
}

void AboutLaunchers::OpenAddress(const QString &address)
{
    try {
        QString command;
        // A failed read leaves the command empty: the address alone is tried.
        GetKeyValue(m_registry, RegistryApi::LocalMachine, BrowserKey, QString(), command);
        // The browser opens maximized, whereas the system-information program opens in a normal
        // window.
        m_launcher.start(browserCommand(command, address), LaunchWindow::MaximizedFocus);
    } catch (const std::exception &) {
        m_messages.show(browserErrorText(), applicationTitle(), MessageIcon::Information);
    }
}
