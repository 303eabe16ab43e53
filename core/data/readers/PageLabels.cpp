/*
 * Reads the importer's tbl_Label rows for one tab into keys built from the case-folded group and
 * column. Each tab's result is kept in a process-wide cache keyed by the file's identity. read
 * checks the cache under its lock, reads the table with the lock released when nothing is found,
 * then stores the result; label looks up the folded key.
 */
#include "core/data/readers/PageLabels.h"

#include "core/data/engine/DataError.h"
#include "core/data/engine/Database.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

QString key(const QString &group, const QString &column)
{
    // A unit separator joins the parts, so "a" with "bc" and "ab" with "c" make different keys;
    // only the group is trimmed, not the column.
    return group.trimmed().toCaseFolded() + u'\x1f' + column.toCaseFolded();
}

QString quotedText(const QString &text)
{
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

namespace {

// The labels of every page of a tab are the same until the file changes:
// kept by the file's identity (its real path, size and time of change) and
// the tab, so that a page reads them once and not at every click. A new
// import is a new file, read anew.
struct LabelCache
{
    QMutex mutex;
    QHash<QString, PageLabels> byKey;
};

LabelCache &labelCache()
{
    static LabelCache cache;
    return cache;
}

constexpr qsizetype MostCachedTabs = 64;

QString cacheKey(const QString &path, const QString &tab)
{
    const QFileInfo file(path);
    const QString real = file.canonicalFilePath();
    // A path that canonicalFilePath cannot resolve, such as a file that does not exist, gets no
    // key, and read then neither looks in the cache nor stores in it.
    if (real.isEmpty())
        return {};
    return real + u'\x1f' + QString::number(file.size()) + u'\x1f'
            + QString::number(file.lastModified().toMSecsSinceEpoch()) + u'\x1f' + tab;
}

} // namespace

PageLabels PageLabels::read(Database &db, const QString &tab)
{
    if (db.isJet())
        return {};
    const QString key = cacheKey(db.path(), tab);
    LabelCache &cache = labelCache();
    if (!key.isEmpty()) {
        const QMutexLocker lock(&cache.mutex);
        if (const auto found = cache.byKey.constFind(key); found != cache.byKey.cend())
            return *found;
    }
    // The lock is not held while the table is read, so two threads may read the same tab at once;
    // the later insert replaces the earlier one with the same labels.
    const PageLabels labels = readTable(db, tab);
    if (!key.isEmpty()) {
        const QMutexLocker lock(&cache.mutex);
        // Rather than evicting a single entry, the whole cache is emptied once it holds 64 keys.
        if (cache.byKey.size() >= MostCachedTabs)
            cache.byKey.clear();
        cache.byKey.insert(key, labels);
    }
    return labels;
}

PageLabels PageLabels::readTable(Database &db, const QString &tab)
{
    using namespace LabelSchema;
    PageLabels labels;
    try {
        Recordset rs = db.openRecordset(QStringLiteral("select %1, %2, %3 from %4 where %5 = %6")
                                                .arg(Group, Field, Label, Table, Tab, quotedText(tab)));
        // Set as soon as the select opens, so a tab with no rows in an existing table still counts
        // as imported; a missing table leaves it false.
        labels.m_imported = true;
        for (; !rs.eof(); rs.moveNext())
            labels.m_labels.insert(key(rs.fieldValue(0).toString(), rs.fieldValue(1).toString()),
                                   rs.fieldValue(2).toString());
    } catch (const AppError &error) {
        if (error.number() != DataErrorNumber::TableNotFound)
            throw;
    }
    return labels;
}

QString PageLabels::label(const QString &group, const QString &column) const
{
    return m_labels.value(key(group, column));
}
