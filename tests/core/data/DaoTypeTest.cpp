/*
 * Drives DaoType's two mappings through table-driven Qt tests. fromDeclaredType turns a column's
 * declared type text into a DaoType code, and fromValue turns a QVariant's type into one. Each
 * _data function fills rows of input and expected code, and the matching test function fetches one
 * row and compares.
 */
#include "core/data/DaoType.h"

#include <QTest>

class DaoTypeTest : public QObject
{
    Q_OBJECT

private slots:
    void fromDeclaredType_data();
    void fromDeclaredType();
    void fromValue_data();
    void fromValue();
};

void DaoTypeTest::fromDeclaredType_data()
{
    QTest::addColumn<QString>("declared");
    QTest::addColumn<int>("code");

    // Every known declared name with the code it must map to; several spellings share one code,
    // such as the five that give Long.
    const QList<std::pair<const char *, int>> names{
            {"BIT", DaoType::Boolean},
            {"BOOLEAN", DaoType::Boolean},
            {"YESNO", DaoType::Boolean},
            {"LOGICAL", DaoType::Boolean},
            {"BYTE", DaoType::Byte},
            {"TINYINT", DaoType::Byte},
            {"SHORT", DaoType::Integer},
            {"SMALLINT", DaoType::Integer},
            {"INTEGER2", DaoType::Integer},
            {"LONG", DaoType::Long},
            {"INT", DaoType::Long},
            {"INTEGER", DaoType::Long},
            {"INTEGER4", DaoType::Long},
            {"COUNTER", DaoType::Long},
            {"AUTOINCREMENT", DaoType::Long},
            {"CURRENCY", DaoType::Currency},
            {"MONEY", DaoType::Currency},
            {"SINGLE", DaoType::Single},
            {"REAL", DaoType::Single},
            {"FLOAT4", DaoType::Single},
            {"DOUBLE", DaoType::Double},
            {"FLOAT", DaoType::Double},
            {"FLOAT8", DaoType::Double},
            {"NUMERIC", DaoType::Double},
            {"DECIMAL", DaoType::Double},
            {"NUMBER", DaoType::Double},
            {"DATETIME", DaoType::Date},
            {"DATE", DaoType::Date},
            {"TIME", DaoType::Date},
            {"TIMESTAMP", DaoType::Date},
            {"TEXT", DaoType::Text},
            {"VARCHAR", DaoType::Text},
            {"CHAR", DaoType::Text},
            {"NVARCHAR", DaoType::Text},
            {"BLOB", DaoType::LongBinary},
            {"LONGBINARY", DaoType::LongBinary},
            {"OLEOBJECT", DaoType::LongBinary},
            {"MEMO", DaoType::Memo},
            {"LONGTEXT", DaoType::Memo},
            {"NOTE", DaoType::Memo},
    };
    // Each name is added twice, as written and lowercased, so matching is tested
    // case-insensitively for every entry.
    for (const auto &[name, code] : names) {
        const QString upper = QString::fromLatin1(name);
        QTest::addRow("%s", name) << upper << code;
        QTest::addRow("%s lower", name) << upper.toLower() << code;
    }

    // Only the type word matters: a parenthesized size, blanks around it and trailing words are
    // ignored.
    QTest::newRow("mixed case") << "YesNo" << DaoType::Boolean;
    QTest::newRow("length suffix") << "VARCHAR(255)" << DaoType::Text;
    QTest::newRow("precision and scale") << "DECIMAL(10,2)" << DaoType::Double;
    QTest::newRow("suffix with blanks") << "  char ( 3 ) " << DaoType::Text;
    QTest::newRow("two words") << "double   precision" << DaoType::Double;

    // Names outside the table fall back on the engine's affinity rules.
    QTest::newRow("affinity INT") << "UNSIGNED BIG INT" << DaoType::Long;
    // BIGINT is not in the table, so it falls back on the affinity rules and matches because it
    // contains INT.
    QTest::newRow("affinity INT first") << "BIGINT" << DaoType::Long;
    QTest::newRow("affinity CHAR") << "VARYING CHARACTER(20)" << DaoType::Text;
    QTest::newRow("affinity CLOB") << "CLOB" << DaoType::Text;
    QTest::newRow("affinity BLOB") << "BINARY BLOB" << DaoType::LongBinary;
    QTest::newRow("affinity DOUB") << "DOUBLE PRECISION" << DaoType::Double;
    QTest::newRow("affinity FLOA") << "FLOATING" << DaoType::Double;
    // A name with none of the affinity parts still gets a code: Double, not None.
    QTest::newRow("affinity numeric") << "WHATEVER" << DaoType::Double;

    // None is reserved for a missing declaration, whether empty or all blanks.
    QTest::newRow("none") << "" << DaoType::None;
    QTest::newRow("blank") << "   " << DaoType::None;
}

void DaoTypeTest::fromDeclaredType()
{
    QFETCH(QString, declared);
    QFETCH(int, code);
    QCOMPARE(DaoType::fromDeclaredType(declared), code);
}

void DaoTypeTest::fromValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("code");

    // The code follows the variant's storage type: qlonglong gives Long, double gives Double,
    // QString gives Text, QByteArray gives LongBinary, and a null variant gives Text.
    QTest::newRow("integer") << QVariant(qlonglong(7)) << DaoType::Long;
    QTest::newRow("real") << QVariant(2.5) << DaoType::Double;
    QTest::newRow("text") << QVariant(QStringLiteral("x")) << DaoType::Text;
    // The explicit length 2 keeps the leading zero byte, which a plain C string would end at.
    QTest::newRow("blob") << QVariant(QByteArray("\0\1", 2)) << DaoType::LongBinary;
    QTest::newRow("null") << QVariant() << DaoType::Text;
}

void DaoTypeTest::fromValue()
{
    QFETCH(QVariant, value);
    QFETCH(int, code);
    QCOMPARE(DaoType::fromValue(value), code);
}

QTEST_GUILESS_MAIN(DaoTypeTest)
#include "DaoTypeTest.moc"
