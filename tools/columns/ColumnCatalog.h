#pragma once

#include "tools/columns/ColumnSpec.h"

#include <QList>
#include <QStringList>

// The fact columns of an import, in page order, and the tabs they fill.
class ColumnCatalog
{
public:
    ColumnCatalog(QList<ColumnSpec> columns, QStringList tabs, QString pictureTab);

    // The columns that Kartavia ships with.
    static ColumnCatalog factbook();

    const QList<ColumnSpec> &columns() const { return m_columns; }
    // Tabs with rows, in order; the picture tab comes after them.
    const QStringList &tabs() const { return m_tabs; }
    const QString &pictureTab() const { return m_pictureTab; }

private:
    QList<ColumnSpec> m_columns;
    QStringList m_tabs;
    QString m_pictureTab;
};
