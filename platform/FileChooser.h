#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Asks the user where a file goes. Tests replace it so that they never
// block on a file dialog and can answer as a user would.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // The save dialog, opened at `suggestedPath`. `filters` are name filters
    // such as "CSV files (*.csv)"; `filter` names the one offered first and
    // comes back as the one chosen. Empty when the user cancels.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &suggestedPath,
                                 const QStringList &filters, QString &filter) = 0;
    // Asks whether the existing file at `path` may be replaced.
    virtual bool confirmReplace(QWidget *parent, const QString &path) = 0;
};
