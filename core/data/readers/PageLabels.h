#pragma once

#include <QHash>
#include <QLatin1StringView>
#include <QString>

class Database;

// The importer's table of the labels its template's rows show, one row per
// tab, group and column: "chief of state" for the column "Executive branch:
// chief of state" under the group "Executive branch" on the tab
// "Government". A label applies only to a row in that very place, so a
// template made by hand shows its own words; a database without the table
// (made by hand, a Jet file, an older import) has no labels.
namespace LabelSchema {
inline constexpr QLatin1StringView Table("tbl_Label");
inline constexpr QLatin1StringView Tab("Tab");
inline constexpr QLatin1StringView Group("Grp"); // empty at the tab's own level
inline constexpr QLatin1StringView Field("Field");
inline constexpr QLatin1StringView Label("Label");
}

// The labels of one tab's rows. Where the database has them, the page is
// an import's: it also leaves out the rows without a value (an entity gives
// only some of the Factbook's fields).
class PageLabels
{
public:
    static QString createStatement();

    // Reads the labels of the tab captioned `tab`, once for each file and
    // tab: kept until the file changes. Other errors of the database than a
    // missing table throw AppError.
    static PageLabels read(Database &db, const QString &tab);

    // Whether the database is an import that labels its rows.
    bool imported() const { return m_imported; }
    // The label of `column` under `group` (empty at the tab's level); the
    // empty text where the import gave none.
    QString label(const QString &group, const QString &column) const;

private:
    static PageLabels readTable(Database &db, const QString &tab);

    bool m_imported = false;
    QHash<QString, QString> m_labels; // "group\x1fcolumn", folded
};
