#pragma once

#include "core/page/PageSink.h"
#include "toolkit/TreeItemBatch.h"

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <optional>

class Globals;
class ImageList;
class QLabel;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class clsItemCol;

// The page on screen: shows what the core's page builder gives, step by
// step, in the list, the picture area and the progress bar, and shows its
// error boxes.
class CountryPage : public PageSink
{
public:
    // The role under which a row keeps its icon's key.
    static constexpr int IconKeyRole = Qt::UserRole + 1;
    // The role under which a row keeps its value's data-type code, as read;
    // empty for a group and for a row whose value could not be read. (The
    // roles before it hold the tag, the icon key and a cut cell's whole text.)
    static constexpr int TypeRole = Qt::UserRole + 3;
    // Pictures that claim more memory than this are refused, not loaded.
    static constexpr int PictureAllocationLimitMB = 256;

    struct Controls
    {
        QTreeWidget &lvwInfo;
        QWidget &picPicture;
        QLabel &imgPicture;
        QProgressBar &progressBar;
    };

    CountryPage(Globals &globals, const ImageList &images, Controls controls);
    ~CountryPage() override;

    // Builds the page of `countryId` for tab `selectedTab` (from 1; 0 for
    // none) of `tabCount`, with the hourglass up. Reports its own errors.
    void LoadCountry(qint32 countryId, int selectedTab, int tabCount, const clsItemCol &tabs);

    void clearRows() override;
    void showList() override;
    void showPicture(const QString &path) override;
    void addRow(const QString &text, PageRowKind kind) override;
    void setRowSource(int type, const QString &text, const QString &unit) override;
    void setRowValue(const QString &value) override;
    void setProgress(int value) override;
    void reportError(const AppError &error, const QString &procedure) override;

private:
    class Build;

    Globals &m_globals;
    const ImageList &m_images;
    Controls m_controls;
    // While a page is built: new rows wait here, and the progress bar is
    // painted on a schedule.
    std::optional<TreeItemBatch> m_rows;
    QTreeWidgetItem *m_lastRow = nullptr;
    QElapsedTimer m_paintClock;
};
