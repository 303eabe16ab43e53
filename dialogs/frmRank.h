#pragma once

#include "core/FieldRanking.h"

#include "dialogs/SelectionCopy.h"

#include <QTreeView>
#include <QWidget>

class RankModel;

// Every country ranked by one field: rank, country and the value as the page
// shows it. It stays open beside the main window; a double-click on a
// country asks for that country's page.
class frmRank : public QWidget
{
    Q_OBJECT

public:
    // `currentId` is the country to select and scroll to.
    frmRank(const QString &fieldName, FieldRanking ranking, const QVariant &currentId,
            QWidget *parent = nullptr);

    QTreeView *view() const { return lvwRank; }
    const RankModel &model() const { return *m_model; }
    // Shows `view` (the ranking as a map) beside the list.
    void setMapView(QWidget *view);

signals:
    void countryChosen(const QVariant &id);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void copySelection() const;

    RankModel *m_model;
    CopyingView<QTreeView> *lvwRank;
    bool m_placed = false;
};
