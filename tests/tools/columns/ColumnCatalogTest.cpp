#include "tools/columns/ColumnCatalog.h"
#include "tools/factbook/EntityReader.h"
#include "tools/factbook/FactbookOutline.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// An entity from its JSON text, whose order of keys is the Factbook's.
Entity entity(const QString &code, const QByteArray &json)
{
    Entity made;
    made.code = code;
    made.relativePath = QStringLiteral("europe/%1.json").arg(code);
    made.data = QJsonDocument::fromJson(json).object();
    made.order = KeyOrder::of(json);
    return made;
}

// Two entities of the final edition's layout: sections in the Factbook's
// order (which is not the alphabet's), a section no edition had before, a
// field with parts and a note, a part name two fields share, a field two
// sections share, a part only one entity gives, a fact given by year. With
// two entities no part is rare: each has its row.
QList<Entity> entities()
{
    return {entity(QStringLiteral("aa"), R"json({
  "Introduction": {"Background": {"text": "An old land.<br><br>A new state."}},
  "Geography": {
    "Location": {"text": "Europe"},
    "Area": {"total ": {"text": "83,871 sq km"}, "land": {"text": "82,445 sq km"},
             "note": "<strong>note:</strong> includes lakes"},
    "Climate": {"text": "temperate"}
  },
  "People and Society": {"Population": {"total": {"text": "8,665,550 (2024 est.)"}}},
  "Government": {
    "Capital": {"name": {"text": "Vienna"}},
    "Executive branch": {"chief of state": {"text": "President A"}, "head of government": {"text": "Chancellor B"},
                         "note": "<b>note:</b> the president is elected"}
  },
  "Economy": {"Exports": {"Exports 2024": {"text": "$220 billion (2024 est.)"},
                          "Exports 2023": {"text": "$210 billion (2023 est.)"}}},
  "Space Weather": {"Auroras": {"text": "seen in the north"}},
  "Environment": {"Climate": {"text": "temperate"}}
})json"),
            entity(QStringLiteral("bb"), R"json({
  "Introduction": {"Background": {"text": "Islands."}, "Preliminary statement": {"text": "A group of islands."}},
  "Geography": {
    "Location": {"text": "Oceania"},
    "Area": {"total": {"text": "21 sq km"}, "land": {"text": "21 sq km"}, "Isle One": {"text": "12 sq km"}}
  },
  "People and Society": {"Population": {"total": {"text": "10,000"}}},
  "Government": {
    "Capital": {"name": {"text": "Yaren"}},
    "Executive branch": {"chief of state": {"text": "President C"}}
  },
  "Economy": {"Exports": {"Exports 2019": {"text": "$100 million (2019 est.)"}}}
})json")};
}

// The two above and twenty more that give only an area: a part one of
// them gives is too rare for a row of its own.
QList<Entity> manyEntities()
{
    QList<Entity> all = entities();
    for (char c = 'a'; c < 'a' + 20; ++c)
        all << entity(
                QStringLiteral("c") + QLatin1Char(c),
                R"json({"Geography": {"Area": {"total": {"text": "10 sq km"}, "land": {"text": "9 sq km"}}}})json");
    return all;
}

const ColumnSpec *columnNamed(const ColumnCatalog &catalog, const QString &name)
{
    for (const ColumnSpec &column : catalog.columns()) {
        if (column.name == name)
            return &column;
    }
    return nullptr;
}

} // namespace

class ColumnCatalogTest : public QObject
{
    Q_OBJECT

private slots:
    void tabsFollowTheFactbook()
    {
        FactbookOutline outline;
        const QList<Entity> all = entities();
        for (const Entity &e : all)
            outline.add(e);
        const ColumnCatalog catalog = ColumnCatalog::derive(outline, all, true);
        // The Introduction's fields are on the Overview; a section never seen
        // before is a tab like any other, in its place.
        QCOMPARE(catalog.tabs(),
                 (QStringList{"Overview", "Geography", "People and Society", "Government", "Economy",
                              "Space Weather", "Environment"}));
        QCOMPARE(catalog.pictureTab(), "Flag");
        QVERIFY(columnNamed(catalog, "Auroras"));
        QCOMPARE(columnNamed(catalog, "Auroras")->tab, "Space Weather");
        QCOMPARE(columnNamed(catalog, "Preliminary statement")->tab, "Overview");
    }

    void rowsAndLabels_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("source");
        // A field with parts is a group; the rows read the part names.
        QTest::newRow("part") << "Executive branch: chief of state"
                              << "Government"
                              << "Executive branch"
                              << "chief of state"
                              << "Government/Executive branch/chief of state";
        QTest::newRow("its note") << "Executive branch: note"
                                  << "Government"
                                  << "Executive branch"
                                  << "note"
                                  << "Government/Executive branch/note";
        // "total" is a part of Area and of Population: its column names its field.
        QTest::newRow("repeated part name") << "Area: total"
                                            << "Geography"
                                            << "Area"
                                            << "total"
                                            << "Geography/Area/total";
        QTest::newRow("repeated part name again") << "Population: total"
                                                  << "People and Society"
                                                  << "Population"
                                                  << "total"
                                                  << "People and Society/Population/total";
        // A field two sections give: the second one's column names its section.
        QTest::newRow("field of two sections") << "Environment: Climate"
                                               << "Environment" << QString() << "Climate"
                                               << "Environment/Climate";
        QTest::newRow("plain field") << "Location"
                                     << "Geography" << QString() << "Location"
                                     << "Geography/Location";
        QTest::newRow("unknown field") << "Auroras"
                                       << "Space Weather" << QString() << "Auroras"
                                       << "Space Weather/Auroras";
    }
    void rowsAndLabels()
    {
        QFETCH(QString, column);
        QFETCH(QString, tab);
        QFETCH(QString, group);
        QFETCH(QString, label);
        QFETCH(QString, source);
        FactbookOutline outline;
        const QList<Entity> all = entities();
        for (const Entity &e : all)
            outline.add(e);
        const ColumnCatalog catalog = ColumnCatalog::derive(outline, all, true);
        const ColumnSpec *found = columnNamed(catalog, column);
        QVERIFY2(found, qPrintable(column));
        QCOMPARE(found->tab, tab);
        QCOMPARE(found->group, group);
        QCOMPARE(found->label, label);
        QCOMPARE(found->source(), source);
    }

    void valuesAndFigures()
    {
        FactbookOutline outline;
        const QList<Entity> all = manyEntities();
        for (const Entity &e : all)
            outline.add(e);
        QList<QStringList> values;
        const ColumnCatalog catalog = ColumnCatalog::derive(outline, all, true, &values);
        const auto value = [&](const QString &column, int entity) {
            for (qsizetype c = 0; c < catalog.columns().size(); ++c) {
                if (catalog.columns()[c].name == column)
                    return values[c].value(entity);
            }
            return QStringLiteral("<no column>");
        };
        // Own text first, parts in the Factbook's order, note last.
        QStringList areaRows;
        for (const ColumnSpec &column : catalog.columns()) {
            if (column.group == u"Area")
                areaRows << column.label;
        }
        QCOMPARE(areaRows, (QStringList{"Area", "total", "land", "note"}));
        // A part one entity gives is a line of its field's own row.
        QCOMPARE(value("Area", 1), "Isle One: 12 sq km");
        QCOMPARE(value("Area", 0), QString());
        QCOMPARE(value("Area: note", 0), "includes lakes");
        QCOMPARE(value("Background", 0), "An old land.\r\nA new state.");
        // Figures: typed from the texts, the text kept whole.
        const ColumnSpec *area = columnNamed(catalog, "Area: total");
        QVERIFY(area->figures());
        QCOMPARE(area->unit, "sq km");
        QCOMPARE(value("Area: total", 0), "83,871 sq km");
        const ColumnSpec *exports = columnNamed(catalog, "Exports");
        QVERIFY(exports->figures());
        QCOMPARE(exports->prefix, "$");
        QVERIFY(exports->scaleWords);
        QVERIFY(!columnNamed(catalog, "Executive branch: chief of state")->figures());
        // The newest year on the fact's row, the earlier ones after it.
        QCOMPARE(value("Exports", 0), "$220 billion (2024 est.)");
        QCOMPARE(value("Exports: earlier years", 0), "$210 billion (2023 est.)");
        QCOMPARE(value("Exports: earlier years", 1), QString());
        QCOMPARE(columnNamed(catalog, "Exports: earlier years")->label, "earlier years");
        // The Overview's picks, under labels of their own.
        QStringList overview;
        for (const OverviewRow &row : catalog.overview())
            overview << row.label + u'=' + row.column;
        QCOMPARE(overview,
                 (QStringList{"Location=Location", "Background=Background", "Capital=Capital: name",
                              "Data edition=Data edition"}));
    }
};

QTEST_GUILESS_MAIN(ColumnCatalogTest)
#include "ColumnCatalogTest.moc"
