/*
 * Fills the country tree from tbl_Country, sorted by short name. Each node shows a name and
 * carries the row's Id under TagRole. LoadCountries calls fill and hands an AppError or a failed
 * allocation to the globals' error report instead of letting it escape.
 */
#include "data/CountryList.h"

#include "app/AppError.h"
#include "app/Globals.h"
#include "data/Database.h"
#include "data/PlainText.h"
#include "data/Recordset.h"

#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

const QString ListQuery =
        QStringLiteral("select Id, CountryNameShort, CountryNameLong from tbl_Country order by CountryNameShort");

QString columnText(const Recordset &rs, const QString &column)
{
    const int type = rs.fieldType(column);
    return plainTextForm(rs.fieldValue(column), type);
}

} // namespace

CountryList::CountryList(Globals &globals, QTreeWidget &tree, QIcon nodeIcon)
    : m_globals(globals), m_tree(tree), m_nodeIcon(std::move(nodeIcon))
{
}

void CountryList::LoadCountries()
{
    try {
        fill();
    } catch (const AppError &error) {
        // The error is reported under the names frmMain and LoadCountries, and the tree keeps
        // whatever fill added before the failure.
        m_globals.ReportError(error.number(), error.description(), QStringLiteral("frmMain"),
                              QStringLiteral("LoadCountries"));
    } catch (const std::bad_alloc &) {
        m_globals.ReportError(ErrorNumber::OutOfMemory, QStringLiteral("Out of memory"),
                              QStringLiteral("frmMain"), QStringLiteral("LoadCountries"));
    }
}

void CountryList::fill()
{
    Database db = Database::open(m_globals.DatabasePath());
    Recordset rs = db.openRecordset(ListQuery);
    // The old list is cleared only after the database and the query have opened, so a failed open
    // leaves the previous tree in place.
    m_tree.clear();

    // The nodes go in as one batch: adding them one by one would relayout the
    // tree for each. Rows read before a failure still make their nodes.
    std::vector<std::unique_ptr<QTreeWidgetItem>> nodes;
    // Each node is released from its unique_ptr only as the tree takes it, so nodes not yet handed
    // over are freed if something throws first.
    auto addNodes = [&] {
        QList<QTreeWidgetItem *> batch;
        batch.reserve(qsizetype(nodes.size()));
        for (auto &node : nodes)
            batch.append(node.release());
        nodes.clear();
        m_tree.addTopLevelItems(batch);
    };

    try {
        while (!rs.eof()) {
            QString name = columnText(rs, QStringLiteral("CountryNameShort"));
            // A short name of "none", in any case, falls back to the long name.
            if (name.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
                name = columnText(rs, QStringLiteral("CountryNameLong"));
            // A row whose name ends up empty makes no node.
            if (!name.isEmpty()) {
                auto node = std::make_unique<QTreeWidgetItem>(QStringList{name});
                node->setIcon(0, m_nodeIcon);
                // The raw Id value is kept as the tag and is converted to a number only when it is
                // read back.
                node->setData(0, TagRole, rs.fieldValue(QStringLiteral("Id")));
                nodes.push_back(std::move(node));
            }
            rs.moveNext();
        }
    } catch (...) {
        addNodes();
        throw;
    }
    addNodes();
    rs.close();
    db.close();
}
