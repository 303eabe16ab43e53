#include "core/page/CountryPageBuilder.h"

#include "core/data/CountrySchema.h"
#include "core/data/engine/Database.h"
#include "core/data/engine/PlainText.h"
#include "core/data/engine/Recordset.h"
#include "core/errors/ClassicError.h"
#include "core/errors/ErrorTrap.h"
#include "core/files/FileTest.h"
#include "core/page/PageSink.h"
#include "core/page/ValueFormatter.h"
#include "core/template/clsFieldCol.h"
#include "core/template/clsItemCol.h"

namespace {

const QString PageQuery =
        QStringLiteral("select * from %1 where %2 = ").arg(CountrySchema::Table, CountrySchema::Id);
const QString SubFieldIndent = QStringLiteral("      ");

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
        if (selectedTab < 1)
            throw classicError(ErrorNumber::ObjectNotSet);
        if (selectedTab == tabCount)
            showPicture(rs);
        else
            m_sink.showList();

        const auto fields = tabs.Item(selectedTab)->Fields();
        const qint32 n = fields->Count();
        for (qint32 i = 1; i <= n; ++i) {
            const auto field = fields->Item(i);
            const auto subFields = field->Fields();
            const qint32 subCount = subFields->Count();
            if (subCount > 0) {
                m_sink.addRow(field->Name, PageRowKind::Group);
                for (qint32 j = 1; j <= subCount; ++j) {
                    const auto subField = subFields->Item(j);
                    m_sink.addRow(SubFieldIndent + subField->Name, PageRowKind::SubField);
                    fillRow(rs, *subField);
                }
            } else {
                m_sink.addRow(field->Name, PageRowKind::Field);
                fillRow(rs, *field);
            }
            m_sink.setProgress((i * 100) / n);
        }
    }

    m_sink.setProgress(0);
    rs.close();
    db.close();
}

void CountryPageBuilder::showPicture(const Recordset &rs)
{
    const QString path = m_source.folder + columnText(rs, CountrySchema::PictureName);
    // The folder test comes first: a path outside is never opened.
    const bool usable = insideFolder(path, m_source.folder) && fileExists(path);
    m_sink.showPicture(usable ? path : QString());
}

void CountryPageBuilder::fillRow(const Recordset &rs, const clsFieldEl &field)
{
    int type = 0;
    const QString text = columnText(rs, field.Name, &type);
    SetItemValue(type, text, field);
}

void CountryPageBuilder::SetItemValue(qint32 type, const QString &text, const clsFieldEl &field)
{
    m_sink.setRowSource(type, text, field.Trailer);
    trapErrors([&] { m_sink.setRowValue(ValueFormatter::format(type, text, field.Precision, field.Trailer)); },
               [&](const AppError &error) { m_sink.reportError(error, QStringLiteral("SetItemValue")); });
}
