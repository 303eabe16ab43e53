/*
 * Builds one country's page by opening the database, reading that country's row and pushing rows,
 * values, figures and progress into a PageSink. Each row is added first; setRowFigure,
 * setRowSource and setRowValue then fill the row added last, so their order matters. LoadCountry
 * wraps build so an AppError thrown inside is reported once and the rest of the page is skipped.
 * On an imported database PageLabels supplies the labels and hides empty fields. Figures and units
 * are read only when the sink asks for them.
 */
#include "core/page/CountryPageBuilder.h"

#include "core/data/CountrySchema.h"
#include "core/data/engine/Database.h"
#include "core/data/engine/PlainText.h"
#include "core/data/engine/Recordset.h"
#include "core/data/readers/FigureReader.h"
#include "core/data/readers/PageLabels.h"
#include "core/errors/ClassicError.h"
#include "core/errors/ErrorTrap.h"
#include "core/files/FileTest.h"
#include "core/page/PageSink.h"
#include "core/page/ValueFormatter.h"
#include "core/template/clsFieldCol.h"
#include "core/template/clsItemCol.h"

namespace {

// build appends the country id as a number, so the query holds no text from outside.
const QString PageQuery =
        QStringLiteral("select * from %1 where %2 = ").arg(CountrySchema::Table, CountrySchema::Id);
const QString SubFieldIndent = QStringLiteral("      ");

// A row's text: the import's label for the column in that place, or the
// column's own name.
QString labelOf(const PageLabels &labels, const QString &group, const QString &column)
{
    const QString label = labels.label(group, column);
    return label.isEmpty() ? column : label;
}

bool anyValue(const Recordset &rs, const clsFieldCol &fields)
{
    // Collections are numbered from 1 to Count.
    for (qint32 j = 1; j <= fields.Count(); ++j) {
        if (!rs.fieldEmpty(fields.Item(j)->Name))
            return true;
    }
    return false;
}

// The columns a tab's rows name, sub-fields included.
QStringList columnsOf(const clsFieldCol &fields)
{
    QStringList columns;
    for (qint32 i = 1; i <= fields.Count(); ++i) {
        const auto field = fields.Item(i);
        const auto subFields = field->Fields();
        // A field with sub-fields gives only its sub-fields' columns, as those are the rows that
        // carry values.
        if (subFields->Count() == 0)
            columns << field->Name;
        for (qint32 j = 1; j <= subFields->Count(); ++j)
            columns << subFields->Item(j)->Name;
    }
    return columns;
}

} // namespace

CountryPageBuilder::CountryPageBuilder(PageSink &sink, PageSource source)
    : m_sink(sink), m_source(std::move(source))
{
}

void CountryPageBuilder::LoadCountry(qint32 countryId, int selectedTab, int tabCount, const clsItemCol &tabs)
{
    trapErrors([&] { build(countryId, selectedTab, tabCount, tabs); },
               [&](const AppError &error) { m_sink.reportError(error, QStringLiteral("LoadCountry")); });
}

void CountryPageBuilder::build(qint32 countryId, int selectedTab, int tabCount, const clsItemCol &tabs)
{
    Database db = Database::open(m_source.databasePath);
    Recordset rs = db.openRecordset(PageQuery + QString::number(countryId));
    m_sink.clearRows();

    if (!rs.eof()) {
        // A country with no row builds an empty page without error; a found row with no tab chosen
        // raises ObjectNotSet.
        if (selectedTab < 1)
            throw classicError(ErrorNumber::ObjectNotSet);
        // The last tab shows the picture, every other tab the list; the tab's rows are added in
        // both cases.
        if (selectedTab == tabCount)
            showPicture(rs);
        else
            m_sink.showList();

        const auto tab = tabs.Item(selectedTab);
        const auto fields = tab->Fields();
        // An import's page: its rows' labels, and only the rows the country
        // has a value for.
        const PageLabels labels = PageLabels::read(db, tab->FieldName);
        // An empty column list when the sink wants no figures.
        const QStringList columns = m_sink.wantsFigures() ? columnsOf(*fields) : QStringList();
        const Figures figures{FigureReader::ofCountry(db, countryId, columns),
                              FigureReader::unitsOf(db, columns)};
        const qint32 n = fields->Count();
        for (qint32 i = 1; i <= n; ++i) {
            const auto field = fields->Item(i);
            const auto subFields = field->Fields();
            const qint32 subCount = subFields->Count();
            if (subCount > 0) {
                if (labels.imported() && !anyValue(rs, *subFields)) {
                    // This progress call is needed because continue skips the one at the loop's
                    // end. With 8 fields, the third gives 300 / 8 = 37.
                    m_sink.setProgress((i * 100) / n);
                    continue;
                }
                m_sink.addRow(field->Name, PageRowKind::Group);
                for (qint32 j = 1; j <= subCount; ++j) {
                    const auto subField = subFields->Item(j);
                    if (labels.imported() && rs.fieldEmpty(subField->Name))
                        continue;
                    m_sink.addRow(SubFieldIndent + labelOf(labels, field->Name, subField->Name),
                                  PageRowKind::SubField);
                    fillRow(rs, *subField, figures);
                }
            } else if (!labels.imported() || !rs.fieldEmpty(field->Name)) {
                m_sink.addRow(labelOf(labels, QString(), field->Name), PageRowKind::Field);
                fillRow(rs, *field, figures);
            }
            m_sink.setProgress((i * 100) / n);
        }
    }

    // Progress goes back to 0 once the page is built.
    m_sink.setProgress(0);
    rs.close();
    db.close();
}

void CountryPageBuilder::showPicture(const Recordset &rs)
{
    const QString path = m_source.folder + columnText(rs, CountrySchema::PictureName);
    // The folder test comes first: a path outside is never opened.
    const bool usable = insideFolder(path, m_source.folder) && fileExists(path);
    // An unusable picture reaches the sink as an empty path.
    m_sink.showPicture(usable ? path : QString());
}

void CountryPageBuilder::fillRow(const Recordset &rs, const clsFieldEl &field, const Figures &figures)
{
    int type = 0;
    const QString text = columnText(rs, field.Name, &type);
    // Only columns that FigureReader returned get a figure; a column with no unit entry gets an
    // empty unit.
    if (const auto figure = figures.values.constFind(field.Name); figure != figures.values.cend())
        m_sink.setRowFigure(*figure, figures.units.value(field.Name));
    SetItemValue(type, text, field);
}

void CountryPageBuilder::SetItemValue(qint32 type, const QString &text, const clsFieldEl &field)
{
    m_sink.setRowSource(type, text, field.Trailer);
    // A formatting error is trapped here, so the page goes on with the next row, and this row
    // keeps its source without a value.
    trapErrors([&] { m_sink.setRowValue(ValueFormatter::format(type, text, field.Precision, field.Trailer)); },
               [&](const AppError &error) { m_sink.reportError(error, QStringLiteral("SetItemValue")); });
}
