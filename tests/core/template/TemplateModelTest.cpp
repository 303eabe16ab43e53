/*
 * Tests the template model collections clsFieldCol and clsItemCol and the leadingNumericValue
 * parser. Both collections count from 1 and hand out shared elements, so a change made through one
 * holder shows through the collection and survives Clear. An index may be a QVariant of any
 * numeric or text kind; it is rounded half to even, and a failure throws an AppError whose number
 * errorOf hands back, so each data row compares a single int. Count is 16-bit and throws once the
 * collection passes 32767, while positions remain reachable.
 */
#include "core/errors/AppError.h"
#include "core/numbers/LeadingNumber.h"
#include "core/template/clsFieldCol.h"
#include "core/template/clsItemCol.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Runs an operation and gives the AppError number it threw, 0 when none.
template <typename F>
int errorOf(F &&operation)
{
    // Only AppError is caught; any other exception escapes and fails the test.
    try {
        operation();
    } catch (const AppError &error) {
        return error.number();
    }
    return 0;
}

// Three fields named a, b and c at positions 1 to 3.
clsFieldCol abc()
{
    clsFieldCol fields;
    fields.Add(QStringLiteral("a"), QString(), 0);
    fields.Add(QStringLiteral("b"), QString(), 0);
    fields.Add(QStringLiteral("c"), QString(), 0);
    return fields;
}

// Joins the names in position order from 1 to Count; after removing position 1 of abc it gives
// "bc".
QString names(const clsFieldCol &fields)
{
    QString text;
    for (qint16 i = 1; i <= fields.Count(); ++i)
        text += fields.Item(i)->Name;
    return text;
}

} // namespace

class TemplateModelTest : public QObject
{
    Q_OBJECT

private slots:
    void addStoresMembersAndSharesTheElement();
    void fieldsAreCreatedOnFirstRead();
    void index_data();
    void index();
    void removeByIndex_data();
    void removeByIndex();
    void tabCollectionFollowsTheSameRule();
    void clearEmptiesButHoldersKeepTheirElements();
    void countOverflowsAbove32767();
    void leadingNumericValue_data();
    void leadingNumericValue();
};

void TemplateModelTest::addStoresMembersAndSharesTheElement()
{
    clsFieldCol fields;
    // Name and trailer keep their blanks, and a negative precision is stored as given.
    const auto added = fields.Add(QStringLiteral("Area "), QStringLiteral(" km"), -3);
    QCOMPARE(added->Name, QStringLiteral("Area "));
    QCOMPARE(added->Trailer, QStringLiteral(" km"));
    QCOMPARE(added->Precision, qint16(-3));
    QCOMPARE(fields.Count(), qint16(1));
    // Item returns the same element that Add returned, so renaming it below is seen through the
    // collection.
    QCOMPARE(fields.Item(1), added);

    added->Name = QStringLiteral("Changed");
    QCOMPARE(fields.Item(1)->Name, QStringLiteral("Changed"));

    clsItemCol tabs;
    const auto tab = tabs.Add(QStringLiteral("Economy"), 42);
    QCOMPARE(tab->FieldName, QStringLiteral("Economy"));
    QCOMPARE(tab->LineNumber, 42);
    QCOMPARE(tabs.Item(1), tab);
}

void TemplateModelTest::fieldsAreCreatedOnFirstRead()
{
    clsFieldEl field;
    // Fields() makes an empty sub-collection on its first call and returns that same one
    // afterwards.
    const auto first = field.Fields();
    QVERIFY(first);
    QCOMPARE(first->Count(), qint16(0));
    QCOMPARE(field.Fields(), first);

    clsItemEl tab;
    QVERIFY(tab.Fields());
    QCOMPARE(tab.Fields(), tab.Fields());

    auto replacement = std::make_shared<clsFieldCol>();
    tab.setFields(replacement);
    QCOMPARE(tab.Fields(), replacement);
    // After setFields(nullptr), the next Fields() makes a fresh empty collection and does not
    // return null.
    tab.setFields(nullptr);
    QVERIFY(tab.Fields());
    QVERIFY(tab.Fields() != replacement);
}

void TemplateModelTest::index_data()
{
    QTest::addColumn<QVariant>("index");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("name");

    // Integers of any width are accepted. Fractions round half to even (1.5 and 2.5 give 2, 2.6
    // gives 3). Text may carry blanks around it, a sign, a decimal point or an exponent, so
    // "0.3E1" is 3.
    QTest::newRow("int 1") << QVariant(1) << 0 << "a";
    QTest::newRow("int 3") << QVariant(3) << 0 << "c";
    QTest::newRow("long long") << QVariant(qlonglong(2)) << 0 << "b";
    QTest::newRow("short") << QVariant::fromValue(qint16(2)) << 0 << "b";
    QTest::newRow("1.5 to even 2") << QVariant(1.5) << 0 << "b";
    QTest::newRow("2.5 to even 2") << QVariant(2.5) << 0 << "b";
    QTest::newRow("2.6") << QVariant(2.6) << 0 << "c";
    QTest::newRow("text 2") << QVariant(QStringLiteral("2")) << 0 << "b";
    QTest::newRow("text with blanks") << QVariant(QStringLiteral(" \t3 ")) << 0 << "c";
    QTest::newRow("text signed") << QVariant(QStringLiteral("+1")) << 0 << "a";
    QTest::newRow("text 2.5") << QVariant(QStringLiteral("2.5")) << 0 << "b";
    QTest::newRow("text exponent") << QVariant(QStringLiteral("0.3E1")) << 0 << "c";
    QTest::newRow("text point first") << QVariant(QStringLiteral(".9")) << 0 << "a";

    // Rounded positions outside 1..3 give 9: 0.5 rounds to 0, and true converts to -1.
    QTest::newRow("0") << QVariant(0) << 9 << "";
    QTest::newRow("0.5 to even 0") << QVariant(0.5) << 9 << "";
    QTest::newRow("past the end") << QVariant(4) << 9 << "";
    QTest::newRow("negative") << QVariant(-1) << 9 << "";
    QTest::newRow("true is -1") << QVariant(true) << 9 << "";
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << 9 << "";

    // Text that is not wholly a number gives 5, as do the null string and an empty QVariant; a
    // comma is not a decimal separator here.
    QTest::newRow("key") << QVariant(QStringLiteral("a")) << 5 << "";
    QTest::newRow("empty text") << QVariant(QString()) << 5 << "";
    QTest::newRow("trailing junk") << QVariant(QStringLiteral("2x")) << 5 << "";
    QTest::newRow("bare exponent") << QVariant(QStringLiteral("1e")) << 5 << "";
    QTest::newRow("comma decimal") << QVariant(QStringLiteral("1,0")) << 5 << "";
    QTest::newRow("sign only") << QVariant(QStringLiteral("-")) << 5 << "";
    QTest::newRow("no value") << QVariant() << 5 << "";

    // Values beyond 32 bits, infinity and NaN give 6, not 9.
    QTest::newRow("above 32 bits") << QVariant(3e9) << 6 << "";
    QTest::newRow("text above 32 bits") << QVariant(QStringLiteral("3000000000")) << 6 << "";
    QTest::newRow("below 32 bits") << QVariant(qlonglong(-3000000000LL)) << 6 << "";
    QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << 6 << "";
    QTest::newRow("not a number") << QVariant(std::nan("")) << 6 << "";
}

void TemplateModelTest::index()
{
    QFETCH(QVariant, index);
    QFETCH(int, error);
    QFETCH(QString, name);

    const clsFieldCol fields = abc();
    std::shared_ptr<clsFieldEl> found;
    // found stays null when Item throws, so error rows also check that nothing was returned.
    QCOMPARE(errorOf([&] { found = fields.Item(index); }), error);
    if (error == 0)
        QCOMPARE(found->Name, name);
    else
        QVERIFY(!found);
}

void TemplateModelTest::removeByIndex_data()
{
    QTest::addColumn<QVariant>("index");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("left");

    QTest::newRow("first") << QVariant(1) << 0 << "bc";
    QTest::newRow("middle by text") << QVariant(QStringLiteral("2")) << 0 << "ac";
    QTest::newRow("2.5 to even 2") << QVariant(2.5) << 0 << "ac";
    // 3.5 rounds to 4, which is past the end and gives 9; every failed Remove leaves all three
    // fields.
    QTest::newRow("3.5 to even 4") << QVariant(3.5) << 9 << "abc";
    QTest::newRow("key") << QVariant(QStringLiteral("b")) << 5 << "abc";
    QTest::newRow("overflow") << QVariant(1e12) << 6 << "abc";
}

void TemplateModelTest::removeByIndex()
{
    QFETCH(QVariant, index);
    QFETCH(int, error);
    QFETCH(QString, left);

    clsFieldCol fields = abc();
    // Remove moves later elements down one position, so removing 1 leaves b first.
    QCOMPARE(errorOf([&] { fields.Remove(index); }), error);
    QCOMPARE(names(fields), left);
}

void TemplateModelTest::tabCollectionFollowsTheSameRule()
{
    clsItemCol tabs;
    tabs.Add(QStringLiteral("One"), 1);
    tabs.Add(QStringLiteral("Two"), 5);
    // Tabs follow the same index rules: text "2" is position 2, and 1.5 rounds to 2.
    QCOMPARE(tabs.Item(QStringLiteral("2"))->FieldName, QStringLiteral("Two"));
    QCOMPARE(tabs.Item(1.5)->LineNumber, 5);
    QCOMPARE(errorOf([&] { tabs.Item(3); }), 9);
    QCOMPARE(errorOf([&] { tabs.Item(QStringLiteral("One")); }), 5);
    QCOMPARE(errorOf([&] { tabs.Remove(0); }), 9);

    // After position 1 goes, "Two" moves into position 1.
    tabs.Remove(1);
    QCOMPARE(tabs.Count(), qint16(1));
    QCOMPARE(tabs.Item(1)->FieldName, QStringLiteral("Two"));
    tabs.Clear();
    QCOMPARE(tabs.Count(), qint16(0));
    QCOMPARE(errorOf([&] { tabs.Item(1); }), 9);
}

void TemplateModelTest::clearEmptiesButHoldersKeepTheirElements()
{
    clsFieldCol fields = abc();
    // kept shares element b, so after Clear the element and its added sub-field are still
    // reachable through it.
    const auto kept = fields.Item(2);
    kept->Fields()->Add(QStringLiteral("sub"), QStringLiteral("%"), 1);

    fields.Clear();
    QCOMPARE(fields.Count(), qint16(0));
    QCOMPARE(kept->Name, QStringLiteral("b"));
    QCOMPARE(kept->Fields()->Item(1)->Name, QStringLiteral("sub"));

    // Clearing an empty collection is allowed, and Add works afterwards.
    fields.Clear();
    QCOMPARE(fields.Count(), qint16(0));
    fields.Add(QStringLiteral("again"), QString(), 0);
    QCOMPARE(names(fields), QStringLiteral("again"));
}

void TemplateModelTest::countOverflowsAbove32767()
{
    clsFieldCol fields;
    // 32767 is the largest value the qint16 Count can return.
    for (int i = 0; i < 32767; ++i)
        fields.Add(QString(), QString(), 0);
    QCOMPARE(fields.Count(), qint16(32767));

    fields.Add(QStringLiteral("last"), QString(), 0);
    // One more element is stored, but Count now throws 6.
    QCOMPARE(errorOf([&] { fields.Count(); }), 6);
    // Positions are 32-bit: the element past the 16-bit count is still reachable.
    QCOMPARE(fields.Item(32768)->Name, QStringLiteral("last"));
    QCOMPARE(errorOf([&] { fields.Item(32769); }), 9);

    // Removing position 32768 brings Count back into range.
    fields.Remove(32768);
    QCOMPARE(fields.Count(), qint16(32767));
    fields.Add(QString(), QString(), 0);
    fields.Clear();
    QCOMPARE(fields.Count(), qint16(0));

    clsItemCol tabs;
    // 32768 tabs make Count overflow on clsItemCol the same way.
    for (int i = 0; i < 32768; ++i)
        tabs.Add(QString(), i);
    QCOMPARE(errorOf([&] { tabs.Count(); }), 6);
}

void TemplateModelTest::leadingNumericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // leadingNumericValue reads the number at the start and ignores the rest. Blanks, tabs and
    // line feeds inside the number are skipped ("\t2\n5" is 25). A comma or a second point ends
    // it, an exponent without digits is dropped, and text with no digits gives 0.
    QTest::newRow("comma is no separator") << "12,5" << 12.0;
    QTest::newRow("unit after number") << "3 kg" << 3.0;
    QTest::newRow("blanks anywhere") << " - 1 . 5" << -1.5;
    QTest::newRow("tab and line feed") << "\t2\n5" << 25.0;
    QTest::newRow("exponent") << "1e1" << 10.0;
    QTest::newRow("signed exponent") << "25E-1x" << 2.5;
    QTest::newRow("bare exponent") << "1e" << 1.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TemplateModelTest::leadingNumericValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The :: reaches the free function, not the test slot of the same name.
    QCOMPARE(::leadingNumericValue(text), value);
}

QTEST_GUILESS_MAIN(TemplateModelTest)
#include "TemplateModelTest.moc"
