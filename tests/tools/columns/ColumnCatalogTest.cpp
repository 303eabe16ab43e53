#include "core/data/CountryListReader.h"
#include "tools/columns/ColumnCatalog.h"
#include "tools/columns/UnitChooser.h"
#include "tools/columns/ValueConverter.h"
#include "tools/factbook/HtmlText.h"
#include "tools/files/ImportError.h"
#include "tools/import/FactbookImporter.h"
#include "tools/output/DatabaseWriter.h"
#include "tools/output/FlagMatcher.h"
#include "tools/output/StagedOutput.h"
#include "tools/output/TemplateWriter.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

class ColumnCatalogTest : public QObject
{
    Q_OBJECT

private slots:
    void rowLabelsReadWell();
};

void ColumnCatalogTest::rowLabelsReadWell()
{
    // The list's Field column starts 2,500 twips wide: beside the icon about
    // 20 characters show, and 16 after a sub-field's six blanks.
    constexpr int topLevel = 20;
    constexpr int subField = 16;
    const ColumnCatalog catalog = ColumnCatalog::factbook();
    for (const QString &tab : catalog.tabs()) {
        // Rows are as tall as the first: it is never a text of several paragraphs.
        const auto first = std::find_if(catalog.columns().cbegin(), catalog.columns().cend(),
                                        [&tab](const ColumnSpec &column) { return column.tab == tab; });
        QVERIFY(first != catalog.columns().cend());
        QVERIFY2(first->kind != ValueKind::Memo, qPrintable(first->name));
        QSet<QString> seen;
        QString openGroup;
        const auto row = [&](const QString &label, int room) {
            QVERIFY2(label.size() <= room, qPrintable(tab + ": " + label));
            QVERIFY2(!seen.contains(label), qPrintable(tab + ": " + label));
            seen.insert(label);
        };
        for (const ColumnSpec &column : catalog.columns()) {
            if (column.tab != tab)
                continue;
            if (!column.group.isEmpty() && column.group != openGroup)
                row(column.group, topLevel);
            openGroup = column.group;
            row(column.name, column.group.isEmpty() ? topLevel : subField);
        }
    }
}

QTEST_GUILESS_MAIN(ColumnCatalogTest)
#include "ColumnCatalogTest.moc"
