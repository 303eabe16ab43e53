/*
 * Runs the page builder into a sink that records everything in a PageContent instead of showing
 * it. It keeps rows with their value, stored text, unit and figure, whether a picture shows and
 * its path, and each reported error with its procedure. Progress is dropped, and figures are
 * always asked for.
 */
#include "core/page/PageContent.h"

#include "core/errors/AppError.h"

namespace {

// Keeps what a build gives instead of showing it.
class PageContentSink : public PageSink
{
public:
    explicit PageContentSink(PageContent &content) : m_content(content) {}

    void clearRows() override { m_content.rows.clear(); }
    void showList() override
    {
        m_content.pictureShown = false;
        m_content.picturePath.clear();
    }
    void showPicture(const QString &path) override
    {
        m_content.pictureShown = true;
        m_content.picturePath = path;
    }
    void addRow(const QString &text, PageRowKind kind) override
    {
        // A new row starts with no value, type 0 and no figure; the setters below fill in the row
        // added last.
        m_content.rows.append({kind, text, QString(), 0, QString(), QString(), std::nullopt, QString()});
    }
    void setRowValue(const QString &value) override
    {
        // A setter called before any row was added changes nothing.
        if (!m_content.rows.isEmpty())
            m_content.rows.last().value = value;
    }
    void setRowSource(int type, const QString &text, const QString &unit) override
    {
        if (m_content.rows.isEmpty())
            return;
        PageRow &row = m_content.rows.last();
        row.type = type;
        row.stored = text;
        row.unit = unit;
    }
    bool wantsFigures() const override { return true; }
    void setRowFigure(double figure, const QString &unit) override
    {
        if (m_content.rows.isEmpty())
            return;
        m_content.rows.last().figure = figure;
        m_content.rows.last().figureUnit = unit;
    }
    void setProgress(int) override {}
    void reportError(const AppError &error, const QString &procedure) override
    {
        m_content.errors.append({error.number(), error.description(), procedure});
    }

private:
    PageContent &m_content;
};

} // namespace

PageContent readPageContent(const PageSource &source, qint32 countryId, int selectedTab, int tabCount,
                            const clsItemCol &tabs)
{
    PageContent content;
    PageContentSink sink(content);
    // LoadCountry does not throw: errors land in content.errors, and the rows built before them
    // stay.
    CountryPageBuilder(sink, source).LoadCountry(countryId, selectedTab, tabCount, tabs);
    return content;
}
