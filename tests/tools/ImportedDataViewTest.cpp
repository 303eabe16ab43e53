#include "app/TabStrip.h"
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
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir source;
        QVERIFY(source.isValid());
        QDir root(source.path());
        QVERIFY(root.mkpath("factbook/europe") && root.mkpath("flags"));
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(root.filePath(name));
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
        QImage flag(60, 40, QImage::Format_RGB32);
        flag.fill(Qt::red);
        QVERIFY(flag.save(root.filePath("flags/at.png")));

        MainWindowFixture f;
        ImportOptions options;
        options.factbookFolder = root.filePath("factbook");
        options.flagsFolder = root.filePath("flags");
        options.outputFolder = f.dir.path();
        FactbookImporter(ColumnCatalog::factbook()).run(options);

        frmMain &w = f.start();
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));
        QCOMPARE(w.tvwCountry->topLevelItemCount(), 2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Austria]"));
        QVERIFY(w.TabStrip1->count() >= 2);

        QStringList shown;
        for (int i = 0; i < w.lvwInfo->topLevelItemCount(); ++i)
            shown << w.lvwInfo->topLevelItem(i)->text(0).trimmed() + '=' + w.lvwInfo->topLevelItem(i)->text(1);
        QVERIFY2(shown.contains("Capital=Vienna "), qPrintable(shown.join(" | ")));

        // Every tab builds without an error; the last one shows the flag.
        for (int tab = 2; tab <= w.TabStrip1->count(); ++tab)
            w.TabStrip1->setSelectedIndex(tab);
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));
        QVERIFY(w.picPicture->isVisibleTo(&w));
        QCOMPARE(w.imgPicture->pixmap().size(), QSize(60, 40));
    }
};

QTEST_MAIN(ImportedDataViewTest)
#include "ImportedDataViewTest.moc"
