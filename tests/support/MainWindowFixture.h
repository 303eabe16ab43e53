#pragma once

#include "app/frmMain.h"
#include "support/FakePlatform.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sqlite3.h>

// Comes first among the fixture's bases, so that the folder exists before
// the fakes are pointed at it.
struct TemporaryProgramFolder
{
    QTemporaryDir dir;
};

// A program folder of the test's own, the fakes of the platform and the
// main window that runs on them.
class MainWindowFixture : public TemporaryProgramFolder, public FakePlatform
{
public:
    MainWindowFixture() : FakePlatform(dir.path()) {}

    QString path(const QString &name) const { return dir.filePath(name); }

    bool writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // Template lines, each ended by CR LF.
    bool writeTemplate(const QStringList &lines) const
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += line.toUtf8() + "\r\n";
        return writeFile(QStringLiteral("template.txt"), bytes);
    }

    // Runs SQL on kartavia.mdb in the folder, creating it when needed.
    bool execSql(const QString &sql) const
    {
        sqlite3 *db = nullptr;
        const QByteArray file = path(QStringLiteral("kartavia.mdb")).toUtf8();
        bool ok = sqlite3_open(file.constData(), &db) == SQLITE_OK
                && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }

    frmMain &create()
    {
        window = std::make_unique<frmMain>(platform);
        return *window;
    }

    frmMain &start()
    {
        create().Form_Load();
        return *window;
    }

    // Shows the window and makes it the active one, so that it takes the
    // keys and the focus as a person's window does.
    bool showActive()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // The procedure named by each box shown so far.
    QStringList reportedProcedures() const
    {
        QStringList names;
        for (const auto &box : messages.shown) {
            const QStringList lines = box.text.split(QStringLiteral("\r\n"));
            names.append(lines.last().section(QStringLiteral(": "), 1));
        }
        return names;
    }

    std::unique_ptr<frmMain> window;
};
