#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

class clsFieldEl;
class clsItemCol;
class Globals;
class ImageList;
class QLabel;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class Recordset;
class TreeItemBatch;

// Builds one country's page for one tab: the rows of the tab's fields with
// their formatted values, or on the last tab the country's picture.
class CountryPage
{
public:
    // The role under which a row keeps its icon's key.
    static constexpr int IconKeyRole = Qt::UserRole + 1;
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

    // Builds the page of `countryId` for tab `selectedTab` (from 1; 0 for
    // none) of `tabCount`. Reports its own errors; never throws.
    void LoadCountry(qint32 countryId, int selectedTab, int tabCount, clsItemCol &tabs);
    // Writes a row's value column; reports its own errors.
    void SetItemValue(QTreeWidgetItem *row, qint32 type, const QString &text, const clsFieldEl &field);

private:
    void build(qint32 countryId, int selectedTab, int tabCount, clsItemCol &tabs);
    void showPicture(const Recordset &rs);
    QTreeWidgetItem *addRow(TreeItemBatch &rows, const QString &text, const QString &iconKey);
    void fillRow(QTreeWidgetItem *row, const Recordset &rs, const clsFieldEl &field);
    void setProgress(int value);

    Globals &m_globals;
    const ImageList &m_images;
    Controls m_controls;
    QElapsedTimer m_paintClock;
};
