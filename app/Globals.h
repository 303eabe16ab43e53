#pragma once

#include <QIcon>
#include <QString>

class AppError;
class AppFolderSource;
class MessageBoxPresenter;

// The services that the windows share: the program's folder, the database
// path, the file test, the standard error box, and the slot through which
// the main window hands its icon to the About box.
class Globals
{
public:
    Globals(const AppFolderSource &folder, MessageBoxPresenter &messages);

    // The program's folder, always ending in a separator.
    QString AppFolder() const;
    QString DatabasePath() const;
    // True when the file can be opened for reading; every failure is false.
    static bool FileExists(const QString &path);
    // The four-line error box; never throws.
    void ReportError(int number, const QString &description, const QString &moduleName,
                     const QString &procedureName) const;
    // The same for a trapped error.
    void ReportError(const AppError &error, const QString &moduleName, const QString &procedureName) const;
    static QString errorText(int number, const QString &description, const QString &moduleName,
                             const QString &procedureName);

    MessageBoxPresenter &messages() const { return m_messages; }

    // Filled only while the About box is open.
    QIcon AboutIcon;

private:
    const AppFolderSource &m_folder;
    MessageBoxPresenter &m_messages;
};
