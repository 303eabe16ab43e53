#pragma once

#include "app/Globals.h"
#include "app/Platform.h"
#include "app/frmMain.h"
#include "support/FakeAppFolder.h"
#include "support/FakeMessageBoxPresenter.h"
#include "support/FakeModalPresenter.h"
#include "support/FakeProgramLauncher.h"
#include "support/FakeRegistry.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>

// A program folder of the test's own, the fakes of the platform and the
// main window that runs on them.
class MainWindowFixture
{
public:
    MainWindowFixture() : folder(dir.path()) {}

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
        window = std::make_unique<frmMain>(globals, platform);
        return *window;
    }

    frmMain &start()
    {
        create().Form_Load();
        return *window;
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

    QTemporaryDir dir;
    FakeAppFolder folder;
    FakeMessageBoxPresenter messages;
    FakeModalPresenter modal;
    FakeProgramLauncher launcher;
    FakeRegistry registry;
    Platform platform{folder, messages, modal, launcher, registry};
    Globals globals{folder, messages};
    std::unique_ptr<frmMain> window;
};
