#include "app/CountryList.h"

#include "core/AppError.h"
#include "core/ClassicError.h"
#include "app/Globals.h"
#include "app/TreeItemBatch.h"
#include "core/Database.h"
#include "core/PlainText.h"
#include "core/Recordset.h"

#include <QTreeWidget>

#include <memory>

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
        m_globals.ReportError(error.number(), error.description(), QStringLiteral("frmMain"),
                              QStringLiteral("LoadCountries"));
    } catch (const std::bad_alloc &) {
        m_globals.ReportError(ErrorNumber::OutOfMemory, classicErrorDescription(ErrorNumber::OutOfMemory),
                              QStringLiteral("frmMain"), QStringLiteral("LoadCountries"));
    }
}

void CountryList::fill()
{
    Database db = Database::open(m_globals.DatabasePath());
    Recordset rs = db.openRecordset(ListQuery);
    m_tree.clear();

    // Rows read before a failure still make their nodes.
    TreeItemBatch nodes(m_tree);
    while (!rs.eof()) {
        QString name = columnText(rs, QStringLiteral("CountryNameShort"));
        if (name.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
            name = columnText(rs, QStringLiteral("CountryNameLong"));
        if (!name.isEmpty()) {
            QTreeWidgetItem *node = nodes.add(std::make_unique<QTreeWidgetItem>(QStringList{name}));
            node->setIcon(0, m_nodeIcon);
            node->setData(0, TagRole, rs.fieldValue(QStringLiteral("Id")));
        }
        rs.moveNext();
    }
    nodes.flush();
    rs.close();
    db.close();
}
