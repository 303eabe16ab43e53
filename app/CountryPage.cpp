#include "app/CountryPage.h"

#include "app/Globals.h"
#include "app/PictureLoader.h"
#include "core/errors/AppError.h"
#include "core/page/CountryPageBuilder.h"
#include "toolkit/ImageList.h"
#include "toolkit/ShownText.h"
#include "toolkit/TreeItemBatch.h"
#include "toolkit/WaitCursor.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

// How often the progress bar is painted while a long page is built.
constexpr qint64 ProgressPaintIntervalMs = 30;

} // namespace

// One build: rows are added to the list in batches, since inserting them
// one by one into a shown list costs a relayout each; and the progress bar,
// which would repaint itself (and every waiting change of the window) on
// each new value, is painted on a schedule. Both end however the build ends.
class CountryPage::Build
{
public:
    explicit Build(CountryPage &page) : m_page(page)
    {
        m_page.m_rows.emplace(m_page.m_controls.lvwInfo);
        m_page.m_controls.progressBar.setUpdatesEnabled(false);
        m_page.m_paintClock.start();
    }
    ~Build()
    {
        m_page.m_rows.reset();
        m_page.m_controls.progressBar.setUpdatesEnabled(true);
    }
    Build(const Build &) = delete;
    Build &operator=(const Build &) = delete;

private:
    CountryPage &m_page;
};

CountryPage::CountryPage(Globals &globals, const ImageList &images, Controls controls)
    : m_globals(globals), m_images(images), m_controls(controls)
{
}

CountryPage::~CountryPage() = default;

void CountryPage::LoadCountry(qint32 countryId, int selectedTab, int tabCount, const clsItemCol &tabs)
{
    WaitCursor hourglass;
    Build build(*this);
    CountryPageBuilder(*this, PageSource{m_globals.AppFolder(), m_globals.DatabasePath()})
            .LoadCountry(countryId, selectedTab, tabCount, tabs);
}

void CountryPage::clearRows()
{
    if (m_rows)
        m_rows->flush();
    m_lastRow = nullptr;
    m_controls.lvwInfo.clear();
}

void CountryPage::showList()
{
    m_controls.imgPicture.setPixmap(QPixmap());
    m_controls.lvwInfo.show();
    m_controls.picPicture.hide();
}

void CountryPage::showPicture(const QString &path)
{
    m_controls.imgPicture.setPixmap(
            path.isEmpty() ? QPixmap() : QPixmap::fromImage(loadPicture(path, PictureAllocationLimitMB)));
    m_controls.lvwInfo.hide();
    m_controls.picPicture.show();
}

void CountryPage::addRow(const QString &text, PageRowKind kind)
{
    auto row = std::make_unique<QTreeWidgetItem>();
    ShownText::setCellText(*row, 0, text);
    const QString key = ImageList::rowKey(kind);
    row->setIcon(0, m_images.icon(key));
    row->setData(0, IconKeyRole, key);
    m_lastRow = row.get();
    if (m_rows)
        m_rows->add(std::move(row));
    else
        m_controls.lvwInfo.addTopLevelItem(row.release());
}

void CountryPage::setRowSource(int type, const QString &, const QString &)
{
    if (m_lastRow)
        m_lastRow->setData(0, TypeRole, type);
}

void CountryPage::setRowValue(const QString &value)
{
    // Rows are one line high: a text of several paragraphs shows its start;
    // its tooltip and the detail window show it whole.
    if (m_lastRow)
        ShownText::setFirstLineText(*m_lastRow, 1, value);
}

void CountryPage::setProgress(int value)
{
    QProgressBar &bar = m_controls.progressBar;
    bar.setValue(value);
    // Paint the bar now and then during a long build without handing input
    // back to the user: the build must not be re-entered by a click.
    if (m_rows && bar.isVisible() && m_paintClock.elapsed() >= ProgressPaintIntervalMs) {
        bar.setUpdatesEnabled(true);
        bar.repaint();
        bar.setUpdatesEnabled(false);
        m_paintClock.restart();
    }
}

void CountryPage::reportError(const AppError &error, const QString &procedure)
{
    // The person reading the box sees the rows so far and the progress
    // reached.
    QProgressBar &bar = m_controls.progressBar;
    if (m_rows)
        m_rows->flush();
    bar.setUpdatesEnabled(true);
    m_globals.ReportError(error, MainFormName, procedure);
    if (m_rows) {
        bar.setUpdatesEnabled(false);
        m_paintClock.restart();
    }
}
