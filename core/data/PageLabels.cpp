/*
 * Reads one tab's imported page labels into a table keyed by group and column, and builds the
 * statement that creates their table.
 */
#include "core/data/PageLabels.h"

#include "core/data/DataError.h"
#include "core/data/Database.h"

namespace {

QString key(const QString &group, const QString &column)
{
    // Case folding makes lookups ignore letter case. The group is trimmed but the column is not.
    // The separator keeps ("ab","c") apart from ("a","bc").
    return group.trimmed().toCaseFolded() + u'\x1f' + column.toCaseFolded();
}

QString quotedText(const QString &text)
{
    // Doubles inner quotes so the tab name stays a single SQL literal: Côte d'Ivoire becomes 'Côte
    // d''Ivoire'.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace

QString PageLabels::createStatement()
{
    using namespace LabelSchema;
    return QStringLiteral(
                   "CREATE TABLE %1 (%2 TEXT NOT NULL, %3 TEXT NOT NULL, %4 TEXT NOT NULL, %5 TEXT NOT NULL, "
                   "PRIMARY KEY (%2, %3, %4)) WITHOUT ROWID")
            .arg(Table, Tab, Group, Field, Label);
}

PageLabels PageLabels::read(Database &db, const QString &tab)
{
    using namespace LabelSchema;
    PageLabels labels;
    // Jet files get an empty set that is not marked imported.
    if (db.isJet())
        return labels;
    try {
        Recordset rs = db.openRecordset(QStringLiteral("select %1, %2, %3 from %4 where %5 = %6")
                                                .arg(Group, Field, Label, Table, Tab, quotedText(tab)));
        // This is set only once the query opens. A missing table leaves it false, while an empty
        // table sets it.
        labels.m_imported = true;
        for (; !rs.eof(); rs.moveNext())
            labels.m_labels.insert(key(rs.fieldValue(0).toString(), rs.fieldValue(1).toString()),
                                   rs.fieldValue(2).toString());
    } catch (const AppError &error) {
        // Only a missing table is tolerated; any other database error reaches the caller.
        if (error.number() != DataErrorNumber::TableNotFound)
            throw;
    }
    return labels;
}

QString PageLabels::label(const QString &group, const QString &column) const
{
    return m_labels.value(key(group, column));
}
