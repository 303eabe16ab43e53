/*
 * Checks GetKeyValue against two registries. A FakeRegistry holds typed byte values and records
 * every open, its access mask, its options and the handles left open. A LocalRegistry answers a
 * few fixed keys from a lookup function that maps a program name to its path, or to an empty
 * string when the program is absent. Each data-driven slot fills a table in its _data twin and
 * runs once per row. The last slot calls openKey, queryValue and closeKey directly, in that order,
 * on one handle.
 */
#include "dialogs/GetKeyValue.h"
#include "platform/LocalRegistry.h"
#include "support/FakeRegistry.h"

#include <QtTest>

namespace {

const QString Key = QStringLiteral("SOFTWARE\\Test\\Values");
const QString BrowserKey = QStringLiteral("SOFTWARE\\Classes\\HTTP\\shell\\open\\command");
const QString SysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");

// Builds raw value bytes from small integers. Each is cast to char, so 0xFF stays a single byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int v : values)
        data.append(static_cast<char>(v));
    return data;
}

} // namespace

class RegistryTest : public QObject
{
    Q_OBJECT

private slots:
    void getKeyValue_data();
    void getKeyValue();
    void missingKeyOrValueEmptiesTheOutput_data();
    void missingKeyOrValueEmptiesTheOutput();
    void readOnlyKeyOpensForReading();
    void otherTypeLeavesOutputAlone();

    void localBrowserCommand_data();
    void localBrowserCommand();
    void localSystemInfo_data();
    void localSystemInfo();
    void localRegistryAnswersNothingElse();
    void localRegistryRefusesWriteAccessAndSmallBuffers();
};

void RegistryTest::getKeyValue_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("text");

    // The String rows show that GetKeyValue drops at most one trailing zero, so "ab\0\0" keeps one
    // zero. They also show that 1024 bytes is the largest string it accepts; 1025 fails and leaves
    // the text empty.
    QTest::newRow("string with terminating zero")
            << RegistryApi::String << QByteArray("C:\\Tools", 9) << true << "C:\\Tools";
    QTest::newRow("string without terminating zero")
            << RegistryApi::String << QByteArray("C:\\Tools") << true << "C:\\Tools";
    QTest::newRow("only the last zero goes")
            << RegistryApi::String << QByteArray("ab\0\0", 4) << true << QString::fromLatin1("ab\0", 3);
    QTest::newRow("empty string value") << RegistryApi::String << QByteArray() << true << "";
    QTest::newRow("string of exactly 1024 bytes")
            << RegistryApi::String << QByteArray(1024, 'x') << true << QString(1024, 'x');
    QTest::newRow("more than 1024 bytes") << RegistryApi::String << QByteArray(1025, 'x') << false << "";
    // DoubleWord values are read little-endian and unsigned: bytes 78 56 34 12 give 0x12345678 =
    // 305419896, and FF FF FF FF give 4294967295 rather than -1.
    QTest::newRow("double word 42") << RegistryApi::DoubleWord << bytes({0x2A, 0, 0, 0}) << true << "42";
    QTest::newRow("double word byte order")
            << RegistryApi::DoubleWord << bytes({0x78, 0x56, 0x34, 0x12}) << true << "305419896";
    QTest::newRow("double word all bits unsigned")
            << RegistryApi::DoubleWord << bytes({0xFF, 0xFF, 0xFF, 0xFF}) << true << "4294967295";
    QTest::newRow("double word zero") << RegistryApi::DoubleWord << bytes({0, 0, 0, 0}) << true << "0";
    QTest::newRow("empty double word") << RegistryApi::DoubleWord << QByteArray() << true << "";
    // For types other than String and DoubleWord the call still succeeds but produces no text.
    QTest::newRow("expandable string is not read")
            << RegistryApi::ExpandString << QByteArray("%WINDIR%", 9) << true << "";
    QTest::newRow("binary is not read") << RegistryApi::Binary << bytes({1, 2, 3}) << true << "";
}

void RegistryTest::getKeyValue()
{
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, result);
    QFETCH(QString, text);

    FakeRegistry registry;
    registry.setValue(Key, QStringLiteral("Item"), type, data);
    QString value;
    // Besides the result and text, every row expects exactly one open with this mask, options of
    // zero, and the key closed again before the call returns.
    QCOMPARE(GetKeyValue(registry, RegistryApi::LocalMachine, Key, QStringLiteral("Item"), value), result);
    QCOMPARE(value, text);
    QCOMPARE(registry.accessMasks, QList<quint32>{0x20019u});
    QCOMPARE(registry.lastOptions, 0u);
    QVERIFY2(registry.openHandles.isEmpty(), "the key must be closed again");
}

void RegistryTest::missingKeyOrValueEmptiesTheOutput_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<quint64>("root");

    QTest::newRow("missing key") << "SOFTWARE\\Nowhere"
                                 << "Item" << quint64(RegistryApi::LocalMachine);
    QTest::newRow("missing value") << Key << "Other" << quint64(RegistryApi::LocalMachine);
    QTest::newRow("missing default value") << Key << "" << quint64(RegistryApi::LocalMachine);
    // The same key and value under a different root must not be found.
    QTest::newRow("other root") << Key << "Item" << quint64(0x80000001u);
}

void RegistryTest::missingKeyOrValueEmptiesTheOutput()
{
    QFETCH(QString, keyName);
    QFETCH(QString, valueName);
    QFETCH(quint64, root);

    FakeRegistry registry;
    registry.setString(Key, QStringLiteral("Item"), QStringLiteral("value"));
    // Starts non-empty so the test can prove that failure clears the output rather than leaving
    // the old text.
    QString value = QStringLiteral("stale");
    QVERIFY(!GetKeyValue(registry, static_cast<RegistryApi::Handle>(root), keyName, valueName, value));
    QVERIFY(value.isEmpty());
    QVERIFY(registry.openHandles.isEmpty());
}

void RegistryTest::readOnlyKeyOpensForReading()
{
    FakeRegistry registry;
    // The key is added with its flag set. Reading its default value must still succeed, so
    // GetKeyValue opens it only for reading.
    registry.addKey(Key, true);
    registry.setString(Key, QString(), QStringLiteral("default"));
    QString value;
    QVERIFY(GetKeyValue(registry, RegistryApi::LocalMachine, Key, QString(), value));
    QCOMPARE(value, QStringLiteral("default"));
}

void RegistryTest::otherTypeLeavesOutputAlone()
{
    FakeRegistry registry;
    registry.setValue(Key, QStringLiteral("Item"), RegistryApi::ExpandString, QByteArray("x", 2));
    QString value = QStringLiteral("before");
    // Unlike the failure cases, an unreadable type returns true and keeps the caller's earlier
    // text untouched.
    QVERIFY(GetKeyValue(registry, RegistryApi::LocalMachine, Key, QStringLiteral("Item"), value));
    QCOMPARE(value, QStringLiteral("before"));
}

void RegistryTest::localBrowserCommand_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("command");

    QTest::newRow("xdg-open") << "/usr/bin/xdg-open" << true << "/usr/bin/xdg-open \"%1\"";
    // A path containing blanks is wrapped in quotes; the "%1" placeholder is always quoted.
    QTest::newRow("path with blanks") << "/opt/my tools/xdg-open" << true << "\"/opt/my tools/xdg-open\" \"%1\"";
    QTest::newRow("no opener") << "" << false << "";
}

void RegistryTest::localBrowserCommand()
{
    QFETCH(QString, opener);
    QFETCH(bool, result);
    QFETCH(QString, command);

    // Only "xdg-open" resolves. Every other program name looks absent.
    LocalRegistry registry(
            [&](const QString &name) { return name == QLatin1String("xdg-open") ? opener : QString(); });
    QString value;
    QCOMPARE(GetKeyValue(registry, RegistryApi::LocalMachine, BrowserKey, QString(), value), result);
    QCOMPARE(value, command);
    // Key paths are not case-sensitive.
    QCOMPARE(GetKeyValue(registry, RegistryApi::LocalMachine, BrowserKey.toLower(), QString(), value), result);
}

void RegistryTest::localSystemInfo_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("path");

    QTest::newRow("none installed") << QStringList() << false << "";
    QTest::newRow("one installed") << QStringList{"gnome-system-monitor"} << true
                                   << "/usr/bin/gnome-system-monitor";
    // Both programs are present, and the answer is hardinfo. LocalRegistry therefore tries
    // hardinfo first, whatever order the list gives.
    QTest::newRow("first in order wins")
            << QStringList{"gnome-system-monitor", "hardinfo"} << true << "/usr/bin/hardinfo";
}

void RegistryTest::localSystemInfo()
{
    QFETCH(QStringList, installed);
    QFETCH(bool, result);
    QFETCH(QString, path);

    LocalRegistry registry([&](const QString &name) {
        return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    });
    QString value;
    QCOMPARE(GetKeyValue(registry, RegistryApi::LocalMachine, SysInfoKey, QStringLiteral("PATH"), value), result);
    QCOMPARE(value, path);
}

void RegistryTest::localRegistryAnswersNothingElse()
{
    // The lookup finds every program, so each refusal below comes only from the key path, value
    // name or root.
    LocalRegistry registry([](const QString &name) { return QStringLiteral("/bin/") + name; });
    QString value;
    // A key whose name merely starts like the system-info key is not matched.
    QVERIFY(!GetKeyValue(registry, RegistryApi::LocalMachine,
                         QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
                         value));
    QVERIFY(!GetKeyValue(registry, RegistryApi::LocalMachine, SysInfoKey, QStringLiteral("Other"), value));
    QVERIFY(!GetKeyValue(registry, RegistryApi::LocalMachine, BrowserKey, QStringLiteral("PATH"), value));
    QVERIFY(!GetKeyValue(registry, 0x80000001u, BrowserKey, QString(), value));
    QVERIFY(value.isEmpty());
}

void RegistryTest::localRegistryRefusesWriteAccessAndSmallBuffers()
{
    LocalRegistry registry([](const QString &name) { return QStringLiteral("/usr/bin/") + name; });
    RegistryApi::Handle key = 0;
    // A request for more than reading is refused; the same key opened with ReadAccess succeeds.
    QCOMPARE(registry.openKey(RegistryApi::LocalMachine, BrowserKey.toLocal8Bit(), 0, 0x2003Fu, key),
             RegistryApi::AccessDenied);
    QCOMPARE(registry.openKey(RegistryApi::LocalMachine, BrowserKey.toLocal8Bit(), 0, RegistryApi::ReadAccess,
                              key),
             RegistryApi::Success);

    char buffer[4] = {};
    quint32 type = 0;
    quint32 size = sizeof buffer;
    // The command does not fit in 4 bytes, so the call reports MoreData and sets size to the
    // length needed. That is 22 characters plus a terminating zero, 23.
    QCOMPARE(registry.queryValue(key, QByteArray(), type, buffer, size), RegistryApi::MoreData);
    QCOMPARE(size, quint32(QByteArray("/usr/bin/xdg-open \"%1\"").size() + 1));
    // The handle from the successful open must be closed.
    QCOMPARE(registry.closeKey(key), RegistryApi::Success);
}

QTEST_APPLESS_MAIN(RegistryTest)
#include "RegistryTest.moc"
