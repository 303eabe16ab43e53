#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

class PageSink;
class Recordset;
class clsFieldEl;
class clsItemCol;

// Where a page's data comes from.
struct PageSource
{
    QString folder; // the program's folder, ending in a separator
    QString databasePath;
};

// Builds one country's page for one tab, step by step into a sink: the rows
// of the tab's fields with their formatted values, or on the last tab the
// country's picture, with the progress after each top-level field. On an
// import's database (PageLabels) the rows show the import's labels and a
// row without a value is left out, a group without any with it.
class CountryPageBuilder
{
public:
    CountryPageBuilder(PageSink &sink, PageSource source);

    // Builds the page of `countryId` for tab `selectedTab` (from 1; 0 for
    // none) of `tabCount`. Its errors go to the sink as "LoadCountry"; the
    // work stops there, and what was shown stays. Never throws.
    void LoadCountry(qint32 countryId, int selectedTab, int tabCount, const clsItemCol &tabs);
    // Writes the value column of the row added last. Its errors go to the
    // sink as "SetItemValue", and the value column stays empty.
    void SetItemValue(qint32 type, const QString &text, const clsFieldEl &field);

private:
    void build(qint32 countryId, int selectedTab, int tabCount, const clsItemCol &tabs);
    void showPicture(const Recordset &rs);
    // The figures of a page's columns and their units, by column.
    struct Figures
    {
        QHash<QString, double> values;
        QHash<QString, QString> units;
    };
    void fillRow(const Recordset &rs, const clsFieldEl &field, const Figures &figures);

    PageSink &m_sink;
    PageSource m_source;
};
