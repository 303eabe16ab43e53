// Arbitrary bytes named kartavia.mdb: opening, both queries, every read.
#include "core/data/engine/Database.h"
#include "core/data/engine/Recordset.h"
#include "core/errors/AppError.h"
#include "fuzz/FuzzSupport.h"

#include <QCoreApplication>

namespace {

// The first query run; its Id column feeds the page queries below.
const QString ListQuery =
        QStringLiteral("select Id, CountryNameShort, CountryNameLong from tbl_Country order by CountryNameShort");
const QStringList PageColumns{"Id", "CountryNameShort", "picname", "Area", "Population"};
// Far below libFuzzer's own limit, so that a slow file ends as a stopped query.
constexpr std::chrono::milliseconds TimeLimit{500};

// Reads the list's types and values, then looks up the first three Ids one by one. Per-column
// errors on a page are swallowed, so one bad column does not stop the rest.
void readAll(const QString &path)
{
    Database db = Database::open(path, TimeLimit);
    QList<QVariant> ids;
    Recordset list = db.openRecordset(ListQuery);
    // The 1000-row cap bounds one input's time, even when the file claims far more rows.
    for (int rows = 0; !list.eof() && rows < 1000; ++rows) {
        for (const QString column : {"Id", "CountryNameShort", "CountryNameLong"})
            list.fieldType(column);
        ids.append(list.fieldValue(QStringLiteral("Id")));
        list.fieldValue(QStringLiteral("CountryNameShort"));
        list.moveNext();
    }
    list.close();
    // mid(0, 3) takes at most three Ids, or fewer when the list was shorter.
    for (const QVariant &id : ids.mid(0, 3)) {
        Recordset page = db.openRecordset(QStringLiteral("select * from tbl_Country where Id = ")
                                          + QString::number(id.toLongLong()));
        // An Id with no matching row is skipped rather than read.
        if (page.eof())
            continue;
        for (const QString &column : PageColumns) {
            try {
                page.fieldType(column);
                page.fieldValue(column);
            } catch (const AppError &) {
            }
        }
    }
    db.close();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The Jet reader's helper is found beside the program.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeFile(QStringLiteral("kartavia.mdb"), FuzzSupport::bytesOf(data, size));
    try {
        // An AppError from opening or querying ends this input as a normal outcome.
        readAll(path);
    } catch (const AppError &) {
    }
    return 0;
}
