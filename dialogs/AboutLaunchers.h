#pragma once

#include <QString>

#include <functional>

class MessageBoxPresenter;
class ProgramLauncher;
class RegistryApi;

// What the About box starts: the system-information program and the web
// browser for an address. Each failure ends in a message box of its own;
// nothing is thrown to the caller.
class AboutLaunchers
{
public:
    // True for an existing regular file (folders do not count).
    using FileTest = std::function<bool(const QString &path)>;

    AboutLaunchers(RegistryApi &registry, ProgramLauncher &launcher, MessageBoxPresenter &messages,
                   FileTest isNormalFile = &AboutLaunchers::isNormalFile);

    void StartSysInfo();
    void OpenAddress(const QString &address);

    static bool isNormalFile(const QString &path);
    // The address as it goes into a command line: a web address fully
    // encoded, so that blanks or quotes in it cannot split the command.
    static QString commandLineAddress(const QString &address);
    // The registered browser command with the address put in: at "%1" where
    // the command holds it, else behind a blank; the address alone when no
    // command is registered.
    static QString browserCommand(const QString &command, const QString &address);

    static QString sysInfoUnavailableText();
    static QString browserErrorText();

private:
    RegistryApi &m_registry;
    ProgramLauncher &m_launcher;
    MessageBoxPresenter &m_messages;
    FileTest m_isNormalFile;
};
