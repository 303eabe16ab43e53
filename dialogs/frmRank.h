#pragma once

#include "core/query/FieldRanking.h"
#include "toolkit/ScreenCentre.h"
#include "toolkit/SelectionCopy.h"

#include <QComboBox>
#include <QHash>
#include <QPushButton>
#include <QSet>
#include <QTreeView>
#include <QWidget>

#include <memory>

class ChoroplethView;
class MapGeometry;
class QLabel;
class RankModel;

// Every country ranked by one field: rank, country and the value as the page
// shows it. It stays open beside the main window; a double-click on a
// country, or Enter, asks for that country's page.
class frmRank : public QWidget
{
    Q_OBJECT

public:
    // `currentId` is the country to select and scroll to.
    frmRank(const QString &fieldName, FieldRanking ranking, const QVariant &currentId, QWidget *parent = nullptr);

    QTreeView *view() const { return lvwRank; }
    const RankModel &model() const { return *m_model; }
    // The ranking shown, in its order.
    const FieldRanking &ranking() const;

    // Offers the regions of `regions` (each country's region by Id) beside
    // the whole world; without any the choice stays hidden.
    void setRegions(const QHash<qint32, QString> &regions);
    // The region ranked; empty for the whole world.
    const QString &region() const { return m_region; }
    // The window's title for this field and region, also the exports' name.
    QString title() const;

    // Ranks within the world or one region.
    QComboBox *cboRegion;
    // Saves the ranking as a file (also Ctrl+E).
    QPushButton *cmdExport;
    // Saves the map with its legend as a picture; shown with the map.
    QPushButton *cmdExportMap = nullptr;

    // Shows the ranking as a map of `shapes` beside the list.
    void showMap(std::shared_ptr<const MapGeometry> shapes);
    // In the map's place, why there is no map (the shapes cannot be read).
    void showNoMap(const QString &why);
    QLabel *noMap() const { return lblNoMap; }
    // The map beside the list, when there is one.
    ChoroplethView *mapView() const { return m_mapView; }

signals:
    void countryChosen(const QVariant &id);
    void exportRequested();
    void mapExportRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chooseRow(const QModelIndex &index);
    void copySelection() const;
    void showRegion(int index);

    QString m_fieldName;
    FieldRanking m_world; // the whole ranking; a region's is made from it
    QHash<QString, QSet<qint32>> m_members;
    QString m_region;
    RankModel *m_model;
    ChoroplethView *m_mapView = nullptr;
    QLabel *lblNoMap = nullptr;
    CopyingView<QTreeView> *lvwRank;
    FirstShowCentring m_centring;
};
