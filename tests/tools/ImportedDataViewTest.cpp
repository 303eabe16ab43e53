/*
 * Runs FactbookImporter on a small Factbook tree written into a temporary folder, then opens the
 * output in the main window through MainWindowFixture and checks what a user would see. Checked
 * are the country tree's order, the window title, facts on the first and population tabs, and the
 * flag picture. No message box may be shown after start-up or after visiting every tab.
 */
#include "toolkit/TabStrip.h"
#include "support/MainWindowFixture.h"
#include "tools/ColumnCatalog.h"
#include "tools/FactbookImporter.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// One Factbook entity file from "Category/Entry/field" paths and texts.
QByteArray entity(const QList<QPair<QString, QString>> &facts)
{
    QJsonObject root;
    for (const auto &[path, text] : facts) {
        const QStringList parts = path.split(u'/');
        // std::function lets the lambda call itself: the "Category/Entry/field" parts become
        // nested objects, ending in a "text" key. The body is the same as put() in the import
        // fixture.
        std::function<void(QJsonObject &, int)> put = [&](QJsonObject &node, int i) {
            if (i == parts.size()) {
                node.insert(QStringLiteral("text"), text);
                return;
            }
            QJsonObject child = node.value(parts[i]).toObject();
            put(child, i + 1);
            node.insert(parts[i], child);
        };
        put(root, 0);
    }
    return QJsonDocument(root).toJson();
}

} // namespace

// The importer's output, opened by the viewer as a user would see it.
class ImportedDataViewTest : public QObject
{
    Q_OBJECT

private slots:
    void viewerShowsImportedCountries()
    {
        // The default locale is fixed so that numbers are shown with comma group separators, as in
        // "8,665,550", whatever the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir source;
        QVERIFY(source.isValid());
        QDir root(source.path());
        QVERIFY(root.mkpath("factbook/europe") && root.mkpath("flags"));
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(root.filePath(name));
            // A write counts as done only when every byte was written, so a short write fails the
            // QVERIFY.
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write("factbook/europe/au.json",
                      entity({{"Government/Country name/conventional short form", "Austria"},
                              {"Government/Country name/conventional long form", "Republic of Austria"},
                              {"Government/Capital/name", "Vienna"},
                              {"Geography/Area/total", "83,871 sq km"},
                              {"People and Society/Population", "8,665,550 (July 2015 est.)"},
                              {"Communications/Internet country code", ".at"}})));
        QVERIFY(write("factbook/europe/be.json",
                      entity({{"Government/Country name/conventional short form", "Belgium"},
                              {"Government/Country name/conventional long form", "Kingdom of Belgium"},
                              {"Communications/Internet country code", ".be"}})));
        // Listed under "none" once, between Niue and Norfolk Island.
        QVERIFY(root.mkpath("factbook/middle-east") && root.mkpath("factbook/australia-oceania"));
        QVERIFY(write("factbook/middle-east/ae.json",
                      entity({{"Government/Country name/conventional short form", "none"},
                              {"Government/Country name/conventional long form", "United Arab Emirates"}})));
        QVERIFY(write("factbook/australia-oceania/ne.json",
                      entity({{"Government/Country name/conventional short form", "Niue"}})));
        QVERIFY(write("factbook/australia-oceania/nf.json",
                      entity({{"Government/Country name/conventional short form", "Norfolk Island"}})));
        QVERIFY(write("factbook/SUMMARY.md", "`ae` United Arab Emirates\n`ne` Niue\n`nf` Norfolk Island\n"));
        // A 60 by 40 red picture is saved as at.png, matching Austria's ".at" code. Its size is
        // checked against the shown pixmap at the end.
        QImage flag(60, 40, QImage::Format_RGB32);
        flag.fill(Qt::red);
        QVERIFY(flag.save(root.filePath("flags/at.png")));

        MainWindowFixture f;
        ImportOptions options;
        options.factbookFolder = root.filePath("factbook");
        options.flagsFolder = root.filePath("flags");
        options.outputFolder = f.dir.path();
        // The importer's summary is not checked here. The test judges the import only through what
        // the viewer shows.
        FactbookImporter(ColumnCatalog::factbook()).run(options);

        frmMain &w = f.start();
        // Any message box shown at start-up fails the test, and the first message's text is
        // printed.
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));
        QStringList tree;
        for (int i = 0; i < w.tvwCountry->topLevelItemCount(); ++i)
            tree << w.tvwCountry->topLevelItem(i)->text(0);
        // The tree lists countries by name, so "United Arab Emirates" comes last even though its
        // short form is "none".
        QCOMPARE(tree, QStringList({"Austria", "Belgium", "Niue", "Norfolk Island", "United Arab Emirates"}));
        // The title carries the first country in the tree, which the viewer opens on start.
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Austria]"));
        QVERIFY(w.TabStrip1->count() >= 2);

        const auto rowsOf = [&w] {
            QStringList rows;
            for (int i = 0; i < w.lvwInfo->topLevelItemCount(); ++i)
                rows << w.lvwInfo->topLevelItem(i)->text(0).trimmed() + '=' + w.lvwInfo->topLevelItem(i)->text(1);
            return rows;
        };
        // The expected value keeps a trailing blank, as the viewer shows it.
        QVERIFY2(rowsOf().contains("Capital=Vienna "), qPrintable(rowsOf().join(" | ")));
        QVERIFY2(rowsOf().contains("Data edition=The World Factbook, 2015 edition "),
                 qPrintable(rowsOf().join(" | ")));

        // A fact the Factbook does not give shows NA, never a bare unit.
        w.TabStrip1->setSelectedIndex(3);
        // The population is shown with its unit and without the "(July 2015 est.)" note. A
        // Factbook "NA" keeps its unit text after it.
        QVERIFY2(rowsOf().contains("Population=8,665,550 people"), qPrintable(rowsOf().join(" | ")));
        QVERIFY2(rowsOf().contains("Birth rate=NA births/1,000 population"), qPrintable(rowsOf().join(" | ")));
        QVERIFY2(rowsOf().contains("Net migration rate=NA migrant(s)/1,000 population"),
                 qPrintable(rowsOf().join(" | ")));

        // Every tab builds without an error; the last one shows the flag.
        for (int tab = 2; tab <= w.TabStrip1->count(); ++tab)
            w.TabStrip1->setSelectedIndex(tab);
        // Every tab from index 2 up to count() has been selected, and none raised a message.
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));
        // The last tab shows the flag, so the picture box must be visible and hold the saved 60 by
        // 40 image.
        QVERIFY(w.picPicture->isVisibleTo(&w));
        QCOMPARE(w.imgPicture->pixmap().size(), QSize(60, 40));
    }
};

QTEST_MAIN(ImportedDataViewTest)
#include "ImportedDataViewTest.moc"
