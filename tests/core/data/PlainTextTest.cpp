/*
 * Checks plainTextForm, which turns a stored value and its DAO type code into the text the viewer
 * shows, against a table of value, type and expected text. initTestCase switches the default
 * locale to German for the whole run, and cleanupTestCase restores the saved one. So every row
 * shows that numbers keep the point and no grouping while dates use the locale's short forms.
 * Numeric rows fix the significant digits per type and where exponent form starts; date rows cover
 * ISO text, serial numbers and text that is not a date.
 */
#include "core/data/DaoType.h"
#include "core/data/engine/PlainText.h"

#include <QLocale>
#include <QTest>

// Runs in a German locale: numbers must still carry the point, and dates
// take the locale's short forms.
class PlainTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void form_data();
    void form();

private:
    // The default locale in force before the run, put back when the test case ends so later tests
    // see no German default.
    QLocale m_previous;
};

void PlainTextTest::initTestCase()
{
    m_previous = QLocale();
    // German uses a comma as decimal mark and dots for grouping, so a number that comes out with a
    // point and no grouping was formatted apart from the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void PlainTextTest::cleanupTestCase()
{
    QLocale::setDefault(m_previous);
}

void PlainTextTest::form_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");

    const QVariant null;
    // A null value gives empty text whatever the type.
    QTest::newRow("null double") << null << DaoType::Double << "";
    QTest::newRow("null text") << null << DaoType::Text << "";
    QTest::newRow("null date") << null << DaoType::Date << "";

    // As a double, 0.1 + 0.2 is 0.30000000000000004; at 15 significant digits it prints as 0.3.
    QTest::newRow("double 0.1+0.2") << QVariant(0.1 + 0.2) << DaoType::Double << "0.3";
    QTest::newRow("double 1/3") << QVariant(1.0 / 3) << DaoType::Double << "0.333333333333333";
    // The 16th digit rounds the 15th up: 0.6666666666666666 becomes ...667.
    QTest::newRow("double 2/3 rounds") << QVariant(2.0 / 3) << DaoType::Double << "0.666666666666667";
    QTest::newRow("double negative") << QVariant(-1.5) << DaoType::Double << "-1.5";
    QTest::newRow("double no grouping") << QVariant(1234567.25) << DaoType::Double << "1234567.25";
    QTest::newRow("double whole") << QVariant(100.0) << DaoType::Double << "100";
    // Negative zero loses its sign.
    QTest::newRow("double negative zero") << QVariant(-0.0) << DaoType::Double << "0";
    QTest::newRow("double stored as integer") << QVariant(qlonglong(42)) << DaoType::Double << "42";
    // Exponent form writes a capital E, a sign and at least two digits (E+20, E-07), and three
    // when needed, as in E+100.
    QTest::newRow("double 1e20") << QVariant(1e20) << DaoType::Double << "1E+20";
    QTest::newRow("double 1.5e-7") << QVariant(1.5e-7) << DaoType::Double << "1.5E-07";
    QTest::newRow("double 1e-7") << QVariant(1e-7) << DaoType::Double << "1E-07";
    // Fixed form holds up to 15 integer digits; 1e15 has 16, so it switches to exponent form, as
    // do values below 1e-4.
    QTest::newRow("double largest fixed") << QVariant(999999999999999.0) << DaoType::Double << "999999999999999";
    QTest::newRow("double 1e15") << QVariant(1e15) << DaoType::Double << "1E+15";
    // Rounding to 15 significant digits comes first: 999999999999999.9 becomes 1e15 and then takes
    // exponent form.
    QTest::newRow("double rounds up to 1e15") << QVariant(999999999999999.9) << DaoType::Double << "1E+15";
    QTest::newRow("double 1e-4 fixed") << QVariant(0.0001) << DaoType::Double << "0.0001";
    QTest::newRow("double 1e-5") << QVariant(0.00001) << DaoType::Double << "1E-05";
    QTest::newRow("double negative exponent form") << QVariant(-2.5e100) << DaoType::Double << "-2.5E+100";
    QTest::newRow("double text kept") << QVariant(QStringLiteral("n/a")) << DaoType::Double << "n/a";

    QTest::newRow("single 3.14") << QVariant(3.14) << DaoType::Single << "3.14";
    // double(3.14f) is 3.1400001049041748; Single keeps 7 significant digits, so it shows 3.14.
    QTest::newRow("single from float") << QVariant(double(3.14f)) << DaoType::Single << "3.14";
    QTest::newRow("single 7 digits") << QVariant(1234567.0) << DaoType::Single << "1234567";
    // 12345678 needs 8 digits, more than Single's 7, so it rounds to 1.234568E+07.
    QTest::newRow("single 1e7") << QVariant(12345678.0) << DaoType::Single << "1.234568E+07";

    QTest::newRow("currency 3.5") << QVariant(3.5) << DaoType::Currency << "3.5";
    // Currency keeps four decimals: 1234.56789 rounds to 1234.5679, and -0.00001 rounds to zero
    // and prints without a sign.
    QTest::newRow("currency 4 decimals") << QVariant(1234.56789) << DaoType::Currency << "1234.5679";
    QTest::newRow("currency large") << QVariant(1500000.0) << DaoType::Currency << "1500000";
    QTest::newRow("currency integer") << QVariant(qlonglong(1500000)) << DaoType::Currency << "1500000";
    QTest::newRow("currency negative") << QVariant(-2.5) << DaoType::Currency << "-2.5";
    QTest::newRow("currency tiny negative") << QVariant(-0.00001) << DaoType::Currency << "0";

    QTest::newRow("boolean true") << QVariant(qlonglong(1)) << DaoType::Boolean << "True";
    // Any nonzero integer is True, -1 included; the text 'TRUE' is shown in the same casing as the
    // others.
    QTest::newRow("boolean minus one") << QVariant(qlonglong(-1)) << DaoType::Boolean << "True";
    QTest::newRow("boolean false") << QVariant(qlonglong(0)) << DaoType::Boolean << "False";
    QTest::newRow("boolean text") << QVariant(QStringLiteral("TRUE")) << DaoType::Boolean << "True";

    QTest::newRow("long") << QVariant(qlonglong(1234567)) << DaoType::Long << "1234567";
    QTest::newRow("long negative") << QVariant(qlonglong(-1)) << DaoType::Long << "-1";
    // 9007199254740993 is 2^53 + 1, which no double can hold, so a Long must be printed from the
    // integer itself.
    QTest::newRow("long beyond double precision")
            << QVariant(qlonglong(9007199254740993)) << DaoType::Long << "9007199254740993";
    QTest::newRow("integer") << QVariant(qlonglong(-32768)) << DaoType::Integer << "-32768";
    QTest::newRow("byte") << QVariant(qlonglong(255)) << DaoType::Byte << "255";
    // A real stored in a Long column keeps its fraction rather than being cut.
    QTest::newRow("long stored as real") << QVariant(2.5) << DaoType::Long << "2.5";

    QTest::newRow("text") << QVariant(QStringLiteral(" Côte d'Ivoire ")) << DaoType::Text << " Côte d'Ivoire ";
    QTest::newRow("text like a number") << QVariant(QStringLiteral("-1.5 kg")) << DaoType::Text << "-1.5 kg";
    QTest::newRow("text empty") << QVariant(QString()) << DaoType::Text << "";
    QTest::newRow("memo") << QVariant(QStringLiteral("line\r\nline")) << DaoType::Memo << "line\r\nline";
    QTest::newRow("text from integer") << QVariant(qlonglong(42)) << DaoType::Text << "42";
    // Bytes given for a text column are read as UTF-8; a LongBinary value shows no text at all.
    QTest::newRow("text from bytes") << QVariant(QStringLiteral("Zürich").toUtf8()) << DaoType::Text << "Zürich";
    QTest::newRow("blob") << QVariant(QByteArray("\x89PNG\0\1", 6)) << DaoType::LongBinary << "";

    // German short forms: dd.MM.yy and HH:mm.
    QTest::newRow("date") << QVariant(QStringLiteral("2006-01-02")) << DaoType::Date << "02.01.06";
    // A midnight time is dropped; any other time is added as HH:mm, with the seconds left off.
    QTest::newRow("date midnight") << QVariant(QStringLiteral("2006-01-02 00:00:00")) << DaoType::Date
                                   << "02.01.06";
    QTest::newRow("date with time") << QVariant(QStringLiteral("2006-01-02 13:45:00")) << DaoType::Date
                                    << "02.01.06 13:45";
    QTest::newRow("date with T") << QVariant(QStringLiteral("2006-01-02T13:45")) << DaoType::Date
                                 << "02.01.06 13:45";
    QTest::newRow("time alone") << QVariant(QStringLiteral("13:45:10")) << DaoType::Date << "13:45";
    // 38719 days after 1899-12-30 is 2006-01-02; the integer form gives the same date.
    QTest::newRow("date serial") << QVariant(38719.0) << DaoType::Date << "02.01.06";
    QTest::newRow("date serial integer") << QVariant(qlonglong(38719)) << DaoType::Date << "02.01.06";
    // The fraction 0.5729166667 of a day is 13.75 hours, that is 13:45.
    QTest::newRow("date serial with time") << QVariant(38719.5729166667) << DaoType::Date << "02.01.06 13:45";
    // The integer part -1 gives 1899-12-29, and the fraction .25 is counted forward from that
    // day's start, giving 06:00 rather than a time counted back from 1899-12-30.
    QTest::newRow("date before 1899-12-30") << QVariant(-1.25) << DaoType::Date << "29.12.99 06:00";
    // Text that is not a valid date, like 30 February, comes back unchanged.
    QTest::newRow("date impossible") << QVariant(QStringLiteral("2006-02-30")) << DaoType::Date << "2006-02-30";
    QTest::newRow("date other text") << QVariant(QStringLiteral("unknown")) << DaoType::Date << "unknown";
}

void PlainTextTest::form()
{
    QFETCH(QVariant, value);
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(plainTextForm(value, type), text);
}

QTEST_GUILESS_MAIN(PlainTextTest)
#include "PlainTextTest.moc"
