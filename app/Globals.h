#pragma once

#include "app/CountryNaming.h"
#include "core/errors/ErrorTrap.h"

#include <QString>

#include <utility>

struct Platform;

// The main window's form name: its object name, and the module that its
// error boxes name.
inline constexpr QLatin1StringView MainFormName("frmMain");

// The procedures that the windows share: the program's folder, the database
// path, the file test and the standard error box. They work through the
// platform's folder and message box.
class Globals
{
public:
    explicit Globals(const Platform &platform);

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
    // Runs `work`; an error it throws goes to the error box, naming the
    // module and the procedure. True when the work ran to its end.
    template <typename Work>
    bool trap(const QString &procedure, Work &&work, const QString &moduleName = MainFormName) const
    {
        return trapErrors(std::forward<Work>(work),
                          [&](const AppError &error) { ReportError(error, moduleName, procedure); });
    }
    static QString errorText(int number, const QString &description, const QString &moduleName,
                             const QString &procedureName);

    // The names the windows list the countries under.
    CountryNaming &Naming() { return m_naming; }
    const CountryNaming &Naming() const { return m_naming; }

private:
    const Platform &m_platform;
    CountryNaming m_naming;
};
