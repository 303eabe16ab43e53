#include "app/CountryPage.h"

#include "core/AppError.h"
#include "core/ClassicError.h"
#include "app/Globals.h"
#include "app/ImageList.h"
#include "app/TreeItemBatch.h"
#include "core/Database.h"
#include "core/PlainText.h"
#include "core/Recordset.h"
#include "app/PictureLoader.h"
#include "core/ValueFormatter.h"
#include "core/clsFieldCol.h"
#include "core/clsFieldEl.h"
#include "core/clsItemCol.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

const QString PageQuery = QStringLiteral("select * from tbl_Country where Id = ");
const QString SubFieldIndent = QStringLiteral("      ");
const QString Module = QStringLiteral("frmMain");
// How often the progress bar is painted while a long page is built.
constexpr qint64 ProgressPaintIntervalMs = 30;

QString columnText(const Recordset &rs, const QString &column, int *typeOut = nullptr)
{
    // The type is read before the value.
    const int type = rs.fieldType(column);
    if (typeOut)
        *typeOut = type;
    return plainTextForm(rs.fieldValue(column), type);
}

// A picture name from the database must not lead out of the program's
// folder: such a name is treated like a file that cannot be opened.
bool insideFolder(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalPath.isEmpty())
        return false;
    return canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

// The progress bar repaints itself at once on every change of its value,
// and a repaint draws every waiting change of the window with it; during a
// build it is painted on a schedule instead.
class ScheduledPainting
{
public:
    explicit ScheduledPainting(QWidget &widget) : m_widget(widget) { m_widget.setUpdatesEnabled(false); }
    ~ScheduledPainting() { m_widget.setUpdatesEnabled(true); }
    ScheduledPainting(const ScheduledPainting &) = delete;
    ScheduledPainting &operator=(const ScheduledPainting &) = delete;

private:
    QWidget &m_widget;
};

// Shows the hourglass until the build is over, whatever way it ends.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

CountryPage::CountryPage(Globals &globals, const ImageList &images, Controls controls)
    : m_globals(globals), m_images(images), m_controls(controls)
{
}

void CountryPage::LoadCountry(qint32 countryId, int selectedTab, int tabCount, clsItemCol &tabs)
{
    WaitCursor hourglass;
    try {
        build(countryId, selectedTab, tabCount, tabs);
    } catch (const AppError &error) {
        m_globals.ReportError(error.number(), error.description(), Module, QStringLiteral("LoadCountry"));
    } catch (const std::bad_alloc &) {
        m_globals.ReportError(ErrorNumber::OutOfMemory, classicErrorDescription(ErrorNumber::OutOfMemory), Module,
                              QStringLiteral("LoadCountry"));
    }
}

void CountryPage::build(qint32 countryId, int selectedTab, int tabCount, clsItemCol &tabs)
{
    Database db = Database::open(m_globals.DatabasePath());
    Recordset rs = db.openRecordset(PageQuery + QString::number(countryId));
    m_controls.lvwInfo.clear();
    ScheduledPainting progressPainting(m_controls.progressBar);
    m_paintClock.start();

    if (!rs.eof()) {
        if (selectedTab < 1)
            throw classicError(ErrorNumber::ObjectNotSet);
        if (selectedTab == tabCount) {
            showPicture(rs);
        } else {
            m_controls.imgPicture.setPixmap(QPixmap());
            m_controls.lvwInfo.show();
            m_controls.picPicture.hide();
        }

        // Rows added before a failure still reach the list.
        TreeItemBatch rows(m_controls.lvwInfo);
        const auto fields = tabs.Item(selectedTab)->Fields();
        const qint32 n = fields->Count();
        for (qint32 i = 1; i <= n; ++i) {
            const auto field = fields->Item(i);
            QTreeWidgetItem *row = addRow(rows, field->Name, QStringLiteral("right"));
            const auto subFields = field->Fields();
            const qint32 subCount = subFields->Count();
            if (subCount > 0) {
                row->setIcon(0, m_images.icon(QStringLiteral("down")));
                row->setData(0, IconKeyRole, QStringLiteral("down"));
                for (qint32 j = 1; j <= subCount; ++j) {
                    const auto subField = subFields->Item(j);
                    fillRow(addRow(rows, SubFieldIndent + subField->Name, QStringLiteral("info")), rs, *subField);
                }
            } else {
                fillRow(row, rs, *field);
            }
            setProgress((i * 100) / n);
        }
    }

    setProgress(0);
    rs.close();
    db.close();
}

void CountryPage::showPicture(const Recordset &rs)
{
    const QString folder = m_globals.AppFolder();
    const QString path = folder + columnText(rs, QStringLiteral("picname"));
    if (Globals::FileExists(path) && insideFolder(path, folder))
        m_controls.imgPicture.setPixmap(QPixmap::fromImage(loadPicture(path, PictureAllocationLimitMB)));
    else
        m_controls.imgPicture.setPixmap(QPixmap());
    m_controls.lvwInfo.hide();
    m_controls.picPicture.show();
}

QTreeWidgetItem *CountryPage::addRow(TreeItemBatch &rows, const QString &text, const QString &iconKey)
{
    QTreeWidgetItem *row = rows.add(std::make_unique<QTreeWidgetItem>(QStringList{text}));
    row->setIcon(0, m_images.icon(iconKey));
    row->setData(0, IconKeyRole, iconKey);
    return row;
}

void CountryPage::fillRow(QTreeWidgetItem *row, const Recordset &rs, const clsFieldEl &field)
{
    int type = 0;
    const QString text = columnText(rs, field.Name, &type);
    SetItemValue(row, type, text, field);
}

void CountryPage::SetItemValue(QTreeWidgetItem *row, qint32 type, const QString &text, const clsFieldEl &field)
{
    try {
        row->setText(1, ValueFormatter::format(type, text, field.Precision, field.Trailer));
    } catch (const AppError &error) {
        m_globals.ReportError(error.number(), error.description(), Module, QStringLiteral("SetItemValue"));
    }
}

void CountryPage::setProgress(int value)
{
    QProgressBar &bar = m_controls.progressBar;
    bar.setValue(value);
    // Paint the bar now and then during a long build without handing input
    // back to the user: the build must not be re-entered by a click.
    if (bar.isVisible() && m_paintClock.elapsed() >= ProgressPaintIntervalMs) {
        bar.setUpdatesEnabled(true);
        bar.repaint();
        bar.setUpdatesEnabled(false);
        m_paintClock.restart();
    }
}
