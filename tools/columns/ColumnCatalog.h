#pragma once

#include "tools/columns/ColumnSpec.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class FactbookOutline;
struct Entity;

// One row of the Overview tab: a column of another tab under a label of its
// own ("Capital" for "Capital: name").
struct OverviewRow
{
    QString column;
    QString label;
};

// The fact columns of an import and the tabs they fill, derived from the
// Factbook itself: every section a tab in the Factbook's order (the
// Introduction's fields on the Overview tab, first), every field a row, a
// field with parts a group of rows, a field's note and earlier years rows of
// their own after it. What the program adds of its own is small and kept
// here: the Overview's picks, and the few texts that carry their part's
// name inside them. A section or field never seen before becomes a tab or
// row like any other.
class ColumnCatalog
{
public:
    // Derives the columns from an edition's outline and its entities' texts
    // (which decide the columns of figures and of earlier years); `values`,
    // when given, receives each column's shown text of each entity, in the
    // entities' order (the edition's column left empty).
    static ColumnCatalog derive(const FactbookOutline &outline, const QList<Entity> &entities, bool newerLayout,
                                QList<QStringList> *values = nullptr);

    const QList<ColumnSpec> &columns() const { return m_columns; }
    // Tabs with rows, in order, the Overview first; the picture tab comes after them.
    const QStringList &tabs() const { return m_tabs; }
    const QString &pictureTab() const { return m_pictureTab; }
    const QList<OverviewRow> &overview() const { return m_overview; }

    static constexpr auto OverviewTab = "Overview";
    static constexpr auto PictureTab = "Flag";
    // The words a slot's text starts with that only repeat its name
    // ("description: " of a flag, "arable land: " of that part): empty for none.
    static QString nameInText(const ColumnSpec &column);

private:
    QList<ColumnSpec> m_columns;
    QStringList m_tabs;
    QString m_pictureTab;
    QList<OverviewRow> m_overview;
};
