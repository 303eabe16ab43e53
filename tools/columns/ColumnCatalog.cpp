#include "tools/columns/ColumnCatalog.h"

#include "core/data/CountrySchema.h"
#include "tools/files/ImportError.h"

#include <QSet>

namespace {

// Builds the table below tab by tab and group by group.
class CatalogBuilder
{
public:
    void tab(const QString &name)
    {
        m_tab = name;
        m_group.clear();
        m_tabs << name;
    }
    void group(const QString &name) { m_group = name; }
    void endGroup() { m_group.clear(); }

    // A fact. Numbers take their decimals from the values (at least precision)
    // and show trailer; scaled() offers larger units as well.
    CatalogBuilder &add(const QString &name, const QString &path, ValueKind kind, int precision = 0,
                        const QString &trailer = {})
    {
        ColumnSpec spec;
        spec.name = name;
        // "a/b|c/d": the fact under a/b, or under c/d in the other layout.
        const QStringList paths = path.split(u'|');
        spec.path = paths.first().split(u'/');
        for (qsizetype i = 1; i < paths.size(); ++i)
            spec.otherPaths << paths[i].split(u'/');
        spec.kind = kind;
        spec.precision = precision;
        spec.trailer = trailer;
        spec.group = m_group;
        spec.tab = m_tab;
        if (isNumeric(kind))
            spec.units = {Unit{1.0, trailer}};
        m_columns << spec;
        return *this;
    }
    // The last column spans such a range (dollars from thousands to
    // trillions) that its figures are written with scale words, as the
    // Factbook writes them.
    CatalogBuilder &scaled()
    {
        ColumnSpec &column = m_columns.last();
        column.words = true;
        const QString base = column.trailer.isEmpty() ? QString() : u' ' + column.trailer;
        column.units = {Unit{1.0, column.trailer}, Unit{1e3, QStringLiteral("thousand") + base},
                        Unit{1e6, QStringLiteral("million") + base}, Unit{1e9, QStringLiteral("billion") + base},
                        Unit{1e12, QStringLiteral("trillion") + base}};
        return *this;
    }
    // A fact that only the newer layout gives: left out where no entity has it.
    CatalogBuilder &optional()
    {
        m_columns.last().optional = true;
        return *this;
    }
    // The last column is given for several years in the newer layout: a row
    // after it, labelled label, names the year of the value shown.
    CatalogBuilder &withYear(const QString &label)
    {
        const ColumnSpec fact = m_columns.last();
        ColumnSpec year;
        year.name = label;
        year.path = fact.path;
        year.otherPaths = fact.otherPaths;
        year.kind = ValueKind::Text;
        year.group = fact.group;
        year.tab = fact.tab;
        year.yearOf = fact.name;
        year.optional = true;
        m_columns << year;
        return *this;
    }
    // Marks the last column as one whose real values can be negative.
    CatalogBuilder &signedValues()
    {
        m_columns.last().canBeNegative = true;
        return *this;
    }
    void edition(const QString &name)
    {
        add(name, QStringLiteral("-"), ValueKind::Text);
        m_columns.last().edition = true;
    }

    QList<ColumnSpec> m_columns;
    QStringList m_tabs;

private:
    QString m_tab;
    QString m_group;
};

} // namespace

ColumnCatalog::ColumnCatalog(QList<ColumnSpec> columns, QStringList tabs, QString pictureTab)
    : m_columns(std::move(columns)), m_tabs(std::move(tabs)), m_pictureTab(std::move(pictureTab))
{
    static const QSet<QString> reserved{
            QString(CountrySchema::Id).toLower(),         QString(CountrySchema::ShortName).toLower(),
            QString(CountrySchema::LongName).toLower(),   QString(CountrySchema::PictureName).toLower(),
            QString(CountrySchema::EntityKind).toLower(), QString(CountrySchema::OtherNames).toLower()};
    QSet<QString> seen;
    for (const ColumnSpec &column : m_columns) {
        const QString key = column.name.toLower();
        // Names become template rows: no bars, no line breaks, no "!"/"~" at the start.
        if (column.name.isEmpty() || column.name.contains(u'|') || column.name.contains(u'\r')
            || column.name.startsWith(u'!') || column.name.startsWith(u'~') || column.trailer.contains(u'|')
            || column.trailer.contains(u'\r') || column.path.isEmpty() || column.scale <= 0.0)
            throw ImportError(QStringLiteral("Column \"%1\" cannot be written to the template").arg(column.name));
        if (reserved.contains(key) || seen.contains(key))
            throw ImportError(QStringLiteral("Column \"%1\" is defined twice").arg(column.name));
        seen.insert(key);
    }
}

ColumnCatalog ColumnCatalog::factbook()
{
    // Row labels are also column names: unique, and told apart within the
    // list's starting width (sub-field rows lose six characters to their indent).
    using K = ValueKind;
    CatalogBuilder b;

    // The list takes every row's height from its first one: a tab never
    // starts with a long text, whose paragraphs would make each row as tall.
    b.tab("Overview");
    b.add("Location", "Geography/Location", K::Text);
    b.add("Background", "Introduction/Background", K::Memo);
    b.add("Capital", "Government/Capital/name", K::Text);
    b.add("Government type", "Government/Government type", K::Text);
    b.add("Independence", "Government/Independence", K::Memo);
    b.add("Map references", "Geography/Map references", K::Text);
    b.add("Languages", "People and Society/Languages/Languages|People and Society/Languages", K::Memo);
    b.add("Flag description", "Government/Flag description|Government/Flag", K::Memo);
    b.edition(CountrySchema::Edition);

    b.tab("Geography");
    b.group("Area");
    b.add("Total area", "Geography/Area/total", K::Double, 0, "sq km");
    b.add("Land area", "Geography/Area/land", K::Double, 0, "sq km");
    b.add("Water area", "Geography/Area/water", K::Double, 0, "sq km");
    b.endGroup();
    b.add("Coastline", "Geography/Coastline", K::Double, 0, "km");
    b.add("Land boundaries", "Geography/Land boundaries/total", K::Double, 0, "km");
    b.add("Climate", "Geography/Climate", K::Memo);
    b.add("Terrain", "Geography/Terrain", K::Memo);
    b.group("Elevation extremes");
    b.add("Lowest point", "Geography/Elevation extremes/lowest point|Geography/Elevation/lowest point", K::Text);
    b.add("Highest point", "Geography/Elevation extremes/highest point|Geography/Elevation/highest point",
          K::Text);
    b.add("Mean elevation", "Geography/Elevation extremes/mean elevation|Geography/Elevation/mean elevation",
          K::Double, 0, "m")
            .signedValues()
            .optional();
    b.endGroup();
    b.group("Land use");
    b.add("Farmland", "Geography/Land use/agricultural land", K::Double, 1, "%");
    b.add("Forest", "Geography/Land use/forest", K::Double, 1, "%");
    b.add("Other land", "Geography/Land use/other", K::Double, 1, "%");
    b.endGroup();
    b.add("Natural resources", "Geography/Natural resources", K::Memo);
    b.add("Natural hazards", "Geography/Natural hazards", K::Memo).optional();

    b.tab("People and Society");
    b.add("Population", "People and Society/Population", K::Double, 0, "people");
    b.add("Population growth", "People and Society/Population growth rate", K::Double, 2, "%").signedValues();
    b.group("Age structure");
    b.add("Aged 0-14 years", "People and Society/Age structure/0-14 years", K::Double, 2, "%");
    b.add("Aged 15-24 years", "People and Society/Age structure/15-24 years", K::Double, 2, "%");
    b.add("Aged 15-64 years", "People and Society/Age structure/15-64 years", K::Double, 2, "%").optional();
    b.add("Aged 25-54 years", "People and Society/Age structure/25-54 years", K::Double, 2, "%");
    b.add("Aged 55-64 years", "People and Society/Age structure/55-64 years", K::Double, 2, "%");
    b.add("Aged 65+ years", "People and Society/Age structure/65 years and over", K::Double, 2, "%");
    b.endGroup();
    b.add("Median age", "People and Society/Median age/total", K::Double, 1, "years");
    b.add("Birth rate", "People and Society/Birth rate", K::Double, 2, "births/1,000 population");
    b.add("Death rate", "People and Society/Death rate", K::Double, 2, "deaths/1,000 population");
    b.add("Net migration rate", "People and Society/Net migration rate", K::Double, 2,
          "migrant(s)/1,000 population")
            .signedValues();
    b.group("Urbanization");
    b.add("Urban share", "People and Society/Urbanization/urban population", K::Double, 1,
          "% of total population");
    b.add("Urban growth", "People and Society/Urbanization/rate of urbanization", K::Double, 2,
          "% annual rate of change")
            .signedValues();
    b.endGroup();
    b.add("Sex ratio at birth", "People and Society/Sex ratio/at birth", K::Double, 2, "male(s)/female");
    b.add("Infant mortality", "People and Society/Infant mortality rate/total", K::Double, 2,
          "deaths/1,000 live births");
    b.group("Life expectancy");
    b.add("Life exp., both", "People and Society/Life expectancy at birth/total population", K::Double, 2,
          "years");
    b.add("Life exp., men", "People and Society/Life expectancy at birth/male", K::Double, 2, "years");
    b.add("Life exp., women", "People and Society/Life expectancy at birth/female", K::Double, 2, "years");
    b.endGroup();
    b.add("Total fertility rate", "People and Society/Total fertility rate", K::Double, 2, "children born/woman");
    b.add("Maternal mortality",
          "People and Society/Maternal mortality ratio|People and Society/Maternal mortality rate", K::Double, 0,
          "deaths/100,000 live births")
            .optional();
    b.add("Literacy", "People and Society/Literacy/total population", K::Double, 1, "%");
    b.add("Religions", "People and Society/Religions", K::Memo);

    // Year rows follow the money figures, whose earlier years a reader
    // compares; the rates go without, which keeps the tab near twenty-five rows.
    b.tab("Economy");
    b.add("GDP (PPP)", "Economy/GDP (purchasing power parity)|Economy/Real GDP (purchasing power parity)",
          K::Currency)
            .scaled()
            .withYear("GDP (PPP) year");
    b.add("GDP real growth rate", "Economy/GDP - real growth rate|Economy/Real GDP growth rate", K::Double, 1,
          "%")
            .signedValues();
    b.add("GDP per capita (PPP)", "Economy/GDP - per capita (PPP)|Economy/Real GDP per capita", K::Currency)
            .scaled()
            .withYear("Per capita year");
    b.add("GDP (official rate)", "Economy/GDP (official exchange rate)", K::Currency).scaled().optional();
    b.group("GDP by sector");
    b.add("Agriculture", "Economy/GDP - composition, by sector of origin/agriculture", K::Double, 1, "%");
    b.add("Industry", "Economy/GDP - composition, by sector of origin/industry", K::Double, 1, "%");
    b.add("Services", "Economy/GDP - composition, by sector of origin/services", K::Double, 1, "%");
    b.endGroup();
    b.add("Labor force", "Economy/Labor force", K::Double, 0, "people");
    b.add("Unemployment rate", "Economy/Unemployment rate", K::Double, 1, "%");
    b.add("Inflation rate", "Economy/Inflation rate (consumer prices)", K::Double, 1, "%").signedValues();
    b.group("Budget");
    b.add("Revenues", "Economy/Budget/revenues", K::Currency).scaled();
    b.add("Expenditures", "Economy/Budget/expenditures", K::Currency).scaled();
    b.endGroup();
    b.add("Budget balance", "Economy/Budget surplus (+) or deficit (-)", K::Double, 1, "% of GDP").signedValues();
    b.add("Public debt", "Economy/Public debt", K::Double, 1, "% of GDP");
    b.add("Current account", "Economy/Current account balance", K::Currency)
            .scaled()
            .signedValues()
            .withYear("Account year");
    b.add("Exports", "Economy/Exports", K::Currency).scaled().withYear("Exports year");
    b.add("Imports", "Economy/Imports", K::Currency).scaled().withYear("Imports year");
    b.add("Reserves", "Economy/Reserves of foreign exchange and gold", K::Currency)
            .scaled()
            .withYear("Reserves year")
            .optional();
    b.add("Economy overview", "Economy/Economy - overview|Economy/Economic overview", K::Memo);

    b.tab("Energy");
    b.group("Electricity");
    b.add("Power produced", "Energy/Electricity - production", K::Double, 0, "kWh").scaled();
    b.add("Power consumed", "Energy/Electricity - consumption|Energy/Electricity/consumption", K::Double, 0,
          "kWh")
            .scaled();
    b.add("Power capacity",
          "Energy/Electricity - installed generating capacity|Energy/Electricity/installed generating capacity",
          K::Double, 0, "kW")
            .scaled()
            .optional();
    b.endGroup();
    b.group("Capacity by source");
    b.add("Fossil fuels",
          "Energy/Electricity - from fossil fuels|Energy/Electricity generation sources/fossil fuels", K::Double,
          1, "% of capacity");
    b.add("Nuclear fuels",
          "Energy/Electricity - from nuclear fuels|Energy/Electricity generation sources/nuclear", K::Double, 1,
          "% of capacity");
    // Pumped storage can make it negative (Luxembourg).
    b.add("Hydroelectric",
          "Energy/Electricity - from hydroelectric plants|Energy/Electricity generation sources/hydroelectricity",
          K::Double, 1, "% of capacity")
            .signedValues();
    b.add("Other renewables", "Energy/Electricity - from other renewable sources", K::Double, 1, "% of capacity");
    b.add("Solar", "Energy/Electricity generation sources/solar", K::Double, 1, "% of capacity").optional();
    b.add("Wind", "Energy/Electricity generation sources/wind", K::Double, 1, "% of capacity").optional();
    b.endGroup();
    b.add("Crude oil production", "Energy/Crude oil - production", K::Double, 0, "bbl/day").scaled();
    b.add("Petroleum production", "Energy/Petroleum/total petroleum production", K::Double, 0, "bbl/day")
            .scaled()
            .optional();
    b.group("Natural gas");
    b.add("Gas production", "Energy/Natural gas - production|Energy/Natural gas/production", K::Double, 0, "cu m")
            .scaled();
    b.add("Gas consumption", "Energy/Natural gas - consumption|Energy/Natural gas/consumption", K::Double, 0,
          "cu m")
            .scaled();
    b.endGroup();
    // The Factbook's "Mt" here is the metric tonne.
    b.add("CO2 emissions",
          "Energy/Carbon dioxide emissions from consumption of energy|Environment/Carbon dioxide emissions/total "
          "emissions",
          K::Double, 0, "tonnes")
            .scaled();

    b.tab("Communications");
    b.group("Fixed telephones");
    b.add("Fixed lines", "Communications/Telephones - fixed lines/total subscriptions", K::Double, 0, "lines");
    b.add("Line density", "Communications/Telephones - fixed lines/subscriptions per 100 inhabitants", K::Double,
          0, "per 100 people");
    b.endGroup();
    b.group("Mobile telephones");
    b.add("Mobile phones",
          "Communications/Telephones - mobile cellular/total|Communications/Telephones - mobile cellular/total "
          "subscriptions",
          K::Double, 0, "subscriptions");
    b.add("Mobile density", "Communications/Telephones - mobile cellular/subscriptions per 100 inhabitants",
          K::Double, 0, "per 100 people");
    b.endGroup();
    b.group("Internet");
    b.add("Internet users", "Communications/Internet users/total", K::Double, 0, "users");
    b.add("Internet share", "Communications/Internet users/percent of population", K::Double, 1,
          "% of population");
    b.add("Internet domain", "Communications/Internet country code", K::Text);
    b.endGroup();

    b.tab("Transportation");
    b.group("Airports");
    // The World has more airports than a 16-bit column holds.
    b.add("All airports", "Transportation/Airports", K::Double, 0, "airports");
    b.add("Paved airports", "Transportation/Airports - with paved runways/total", K::Short, 0, "airports");
    b.add("Unpaved airports", "Transportation/Airports - with unpaved runways/total", K::Short, 0, "airports");
    b.endGroup();
    b.add("Railways", "Transportation/Railways/total", K::Double, 0, "km");
    b.add("Roadways", "Transportation/Roadways/total", K::Double, 0, "km");
    b.add("Waterways", "Transportation/Waterways", K::Double, 0, "km");
    b.add("Heliports", "Transportation/Heliports", K::Double, 0, "heliports").optional();
    b.add("Merchant marine", "Transportation/Merchant marine/total", K::Double, 0, "ships");
    b.add("Major seaports", "Transportation/Ports and terminals/major seaport(s)|Transportation/Ports/key ports",
          K::Memo);

    b.tab("Military");
    b.add("Military spending", "Military/Military expenditures|Military and Security/Military expenditures",
          K::Double, 2, "% of GDP")
            .withYear("Spending year");
    b.add("Military branches", "Military/Military branches|Military and Security/Military and security forces",
          K::Memo);
    b.add("Service age",
          "Military/Military service age and obligation|Military and Security/Military service age and "
          "obligation",
          K::Memo)
            .optional();
    b.group("Available, age 16-49");
    b.add("Men available", "Military/Manpower available for military service/males age 16-49", K::Double, 0,
          "men");
    b.add("Women available", "Military/Manpower available for military service/females age 16-49", K::Double, 0,
          "women");
    b.endGroup();
    b.group("Fit, age 16-49");
    b.add("Men fit", "Military/Manpower fit for military service/males age 16-49", K::Double, 0, "men");
    b.add("Women fit", "Military/Manpower fit for military service/females age 16-49", K::Double, 0, "women");
    b.endGroup();

    return ColumnCatalog(b.m_columns, b.m_tabs, QStringLiteral("Flag"));
}
