#pragma once

#include "tools/columns/ColumnSpec.h"

#include <QList>
#include <QString>
#include <QVariant>

struct CountryRow
{
    qint32 id = 0;
    QString shortName;
    QString longName;
    QString picname;        // empty: no picture (stored as Null)
    QList<QVariant> values; // one per fact column, a null QVariant for Null
    QString kind;           // EntityKind: "sovereign", "dependency", "aggregate", "ocean" or "other"
    QString otherNames;     // OtherNames: every further name, "; " between them
};

// Writes the country database. The file is built under a temporary name
// beside the target and renamed into place only when complete, so that a
// failed import never leaves a half-written database behind.
class DatabaseWriter
{
public:
    explicit DatabaseWriter(QString targetPath);

    // Throws ImportError; the target is then left as it was.
    void write(const QList<ColumnSpec> &columns, const QList<CountryRow> &rows) const;

    static QString quoteIdentifier(const QString &name);
    static QString createTableStatement(const QList<ColumnSpec> &columns);

private:
    QString m_target;
};
