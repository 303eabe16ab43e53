/*
 * Drives the About box's two launch paths against fake registry, launcher and message-box objects,
 * and checks the real process launcher's refusals. For the system information button, the table
 * covers a PATH value under the first key and then the folder named by the second key. It records
 * each command line started, its window mode and any message shown, and afterwards no registry
 * handle may stay open. For an address, the table covers the registered browser command with and
 * without a %1 placeholder. The last test feeds real, unstartable command lines and expects a
 * file-not-found error.
 */
#include "core/errors/AppError.h"
#include "dialogs/AboutLaunchers.h"
#include "platform/ProcessLauncher.h"
#include "support/FakeMessageBoxPresenter.h"
#include "support/FakeProgramLauncher.h"
#include "support/FakeRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString SysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString LocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString BrowserKey = QStringLiteral("SOFTWARE\\Classes\\HTTP\\shell\\open\\command");

// What the "MSINFO" folder of the second key holds.
enum class Folder { NotRegistered, WithProgram, Empty, ProgramIsAFolder };

} // namespace

// Registers the enum with the meta-type system, so it can serve as a test data column and be read
// back by QFETCH.
Q_DECLARE_METATYPE(Folder)

class AboutLaunchersTest : public QObject
{
    Q_OBJECT

private slots:
    void startSysInfo_data();
    void startSysInfo();
    void openAddress_data();
    void openAddress();
    void processLauncherRefusesWhatItCannotStart_data();
    void processLauncherRefusesWhatItCannotStart();
};

void AboutLaunchersTest::startSysInfo_data()
{
    QTest::addColumn<quint32>("pathType"); // 0: no PATH value
    QTest::addColumn<QByteArray>("pathData");
    QTest::addColumn<Folder>("folder");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("startFails");
    QTest::addColumn<QStringList>("started"); // <folder> stands for the MSINFO folder
    QTest::addColumn<bool>("message");

    // Twenty-two bytes: the 21-character path plus its terminating zero. The expected command line
    // has no zero, so the reader drops it.
    const QByteArray tool("/usr/bin/sysinfo-tool\0", 22);
    QTest::newRow("PATH given") << RegistryApi::String << tool << Folder::WithProgram << "msinfo" << false
                                << QStringList{"/usr/bin/sysinfo-tool"} << false;
    // When a PATH value is present it is the only source. A failed start shows the message and the
    // folder key is never consulted, so exactly one start is recorded.
    QTest::newRow("PATH names nothing startable: second key not tried")
            << RegistryApi::String << tool << Folder::WithProgram << "msinfo" << true
            << QStringList{"/usr/bin/sysinfo-tool"} << true;
    // Only a plain string type is taken as the path. Any other type, like an empty value, yields
    // an empty command line that is still started, fails and shows the message.
    QTest::newRow("PATH of another type starts the empty line")
            << RegistryApi::ExpandString << tool << Folder::WithProgram << "msinfo" << true << QStringList{""}
            << true;
    QTest::newRow("empty PATH starts the empty line")
            << RegistryApi::String << QByteArray() << Folder::WithProgram << "msinfo" << true << QStringList{""}
            << true;
    QTest::newRow("no PATH, program in folder") << 0u << QByteArray() << Folder::WithProgram << "msinfo" << false
                                                << QStringList{"<folder>/MSINFO32.EXE"} << false;
    // A folder path containing a blank makes the whole program path quoted on the command line.
    QTest::newRow("no PATH, program in folder with blanks")
            << 0u << QByteArray() << Folder::WithProgram << "shared tools" << false
            << QStringList{"\"<folder>/MSINFO32.EXE\""} << false;
    QTest::newRow("no PATH, program fails to start") << 0u << QByteArray() << Folder::WithProgram << "msinfo"
                                                     << true << QStringList{"<folder>/MSINFO32.EXE"} << true;
    // Without a regular file named MSINFO32.EXE in the folder, nothing is started and the message
    // appears; a directory of that name does not count.
    QTest::newRow("no PATH, folder without program")
            << 0u << QByteArray() << Folder::Empty << "msinfo" << false << QStringList() << true;
    QTest::newRow("no PATH, a folder named like the program")
            << 0u << QByteArray() << Folder::ProgramIsAFolder << "msinfo" << false << QStringList() << true;
    QTest::newRow("nothing registered")
            << 0u << QByteArray() << Folder::NotRegistered << "msinfo" << false << QStringList() << true;
}

void AboutLaunchersTest::startSysInfo()
{
    QFETCH(quint32, pathType);
    QFETCH(QByteArray, pathData);
    QFETCH(Folder, folder);
    QFETCH(QString, folderName);
    QFETCH(bool, startFails);
    QFETCH(QStringList, started);
    QFETCH(bool, message);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString msinfo = temp.filePath(folderName);
    // The folder is created in every case, even when left unregistered, so only the registry
    // decides what is found.
    QVERIFY(QDir().mkpath(msinfo));
    if (folder == Folder::WithProgram) {
        QFile program(msinfo + QStringLiteral("/MSINFO32.EXE"));
        QVERIFY(program.open(QIODevice::WriteOnly));
    } else if (folder == Folder::ProgramIsAFolder) {
        QVERIFY(QDir(msinfo).mkdir(QStringLiteral("MSINFO32.EXE")));
    }

    FakeRegistry registry;
    registry.addKey(SysInfoKey, true);
    if (pathType != 0)
        registry.setValue(SysInfoKey, QStringLiteral("PATH"), pathType, pathData);
    if (folder != Folder::NotRegistered)
        registry.setString(LocationKey, QStringLiteral("MSINFO"), msinfo);
    FakeProgramLauncher launcher;
    launcher.fail = startFails;
    FakeMessageBoxPresenter messages;

    // The launchers object is a temporary; StartSysInfo does all its work, including any message,
    // before returning.
    AboutLaunchers(registry, launcher, messages).StartSysInfo();

    QStringList commands;
    for (const auto &start : launcher.started) {
        commands << start.commandLine;
        QCOMPARE(start.window, LaunchWindow::NormalFocus);
    }
    // Expected command lines are written with <folder>, so the table need not know the temporary
    // path chosen at run time.
    started.replaceInStrings(QStringLiteral("<folder>"), msinfo);
    QCOMPARE(commands, started);
    QCOMPARE(messages.shown.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(messages.shown[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Kartavia"));
        QCOMPARE(messages.shown[0].icon, MessageIcon::None);
    }
    // Every registry key opened along the way, failure paths included, must have been closed
    // again.
    QVERIFY(registry.openHandles.isEmpty());
}

void AboutLaunchersTest::openAddress_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("startFails");
    QTest::addColumn<QString>("started");

    const QString site = QStringLiteral("https://www.example.org/factbook/");
    QTest::newRow("placeholder") << true << "/usr/bin/xdg-open \"%1\"" << site << false
                                 << "/usr/bin/xdg-open \"" + site + "\"";
    QTest::newRow("bare placeholder between options") << true << "browser --new-tab %1 --private" << site << false
                                                      << "browser --new-tab " + site + " --private";
    // Without %1 the address is appended after one blank, and the quoted program path with its
    // blank is kept as written.
    QTest::newRow("no placeholder: appended behind a blank")
            << true << "\"/opt/web browser/run\" -nohome" << site << false
            << "\"/opt/web browser/run\" -nohome " + site;
    QTest::newRow("hyphen and slash in the program path are kept")
            << true << "/opt/my-browser/bin/browser" << site << false << "/opt/my-browser/bin/browser " + site;
    // Inside the address a blank becomes %20 and a double quote %22, so neither can split or end
    // the quoted argument.
    QTest::newRow("blanks and quotes in the address stay inside it")
            << true << "open \"%1\""
            << "https://example.org/a b\"c" << false << "open \"https://example.org/a%20b%22c\"";
    // With no usable command, the bare address is itself the command line handed to the launcher.
    QTest::newRow("nothing registered: the address alone") << false << "" << site << false << site;
    QTest::newRow("empty command: the address alone") << true << "" << site << false << site;
    QTest::newRow("start fails") << false << "" << site << true << site;
}

void AboutLaunchersTest::openAddress()
{
    QFETCH(bool, registered);
    QFETCH(QString, command);
    QFETCH(QString, address);
    QFETCH(bool, startFails);
    QFETCH(QString, started);

    FakeRegistry registry;
    if (registered)
        registry.setString(BrowserKey, QString(), command);
    FakeProgramLauncher launcher;
    launcher.fail = startFails;
    FakeMessageBoxPresenter messages;

    AboutLaunchers(registry, launcher, messages).OpenAddress(address);

    // Each case starts exactly one program, maximized and focused, whether or not a browser
    // command is registered.
    QCOMPARE(launcher.started.size(), 1);
    QCOMPARE(launcher.started[0].commandLine, started);
    QCOMPARE(launcher.started[0].window, LaunchWindow::MaximizedFocus);
    // Only a failed start brings the message, shown with the information icon, unlike the system
    // information message, which has none.
    QCOMPARE(messages.shown.size(), startFails ? 1 : 0);
    if (startFails) {
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("There was an error when trying to start your browswer."));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Kartavia"));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Information);
    }
}

void AboutLaunchersTest::processLauncherRefusesWhatItCannotStart_data()
{
    QTest::addColumn<QString>("commandLine");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("no such program") << "<temp>/no-such-program --flag";
    QTest::newRow("a folder") << "<temp>";
}

void AboutLaunchersTest::processLauncherRefusesWhatItCannotStart()
{
    QFETCH(QString, commandLine);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // The placeholder puts the missing program and the folder inside a fresh temporary directory,
    // so neither can be a startable file.
    commandLine.replace(QStringLiteral("<temp>"), temp.path());

    ProcessLauncher launcher;
    try {
        // The real launcher reports failure by throwing AppError; reaching QFAIL means it accepted
        // the command line.
        launcher.start(commandLine, LaunchWindow::NormalFocus);
        QFAIL("the start should have failed");
    } catch (const AppError &error) {
        QCOMPARE(error.number(), ErrorNumber::FileNotFound);
    }
}

// A core application is enough, because the launchers and fakes here create no widgets.
QTEST_GUILESS_MAIN(AboutLaunchersTest)
#include "AboutLaunchersTest.moc"
