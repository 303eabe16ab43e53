#pragma once

#include "toolkit/ScreenCentre.h"
#include "toolkit/map/LocatorView.h"
#include "toolkit/map/MapCanvas.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// Where the country shown in the main window lies: the country filled and
// its capital marked in its region, with the whole world in a corner that
// leaves the country in sight. The view zooms and pans (MapCanvas). It
// stays open beside the main window and follows its selection; a click on
// another country asks for that country's page.
class frmMap : public QWidget
{
    Q_OBJECT

public:
    // `geometry` may hold no shapes: the window then says so.
    frmMap(std::shared_ptr<const MapGeometry> geometry, std::function<QString(qint32)> nameOf,
           QWidget *parent = nullptr);

    void showCountry(qint32 id);
    qint32 shownCountry() const { return m_shown; }
    MapCanvas *map() const { return picMap; }
    MapCanvas *inset() const { return picWorld; }
    QLabel *notice() const { return lblNoShapes; }

    // The view with its inset, for a picture file: its size, and the
    // painting at any size.
    QSize pictureSize() const;
    void paintPicture(QPainter &painter, const QSize &size) const;

    // Saves the view as a picture (also Ctrl+E); none without shapes.
    QPushButton *cmdExport = nullptr;

signals:
    void countryChosen(qint32 id);
    void exportRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeInset();
    QString describe(qint32 id) const;

    std::shared_ptr<const MapGeometry> m_geometry;
    std::optional<LocatorView> m_locator;
    std::function<QString(qint32)> m_nameOf;
    MapCanvas *picMap = nullptr;
    MapCanvas *picWorld = nullptr;
    QLabel *lblNoShapes = nullptr;
    qint32 m_shown = 0;
    FirstShowCentring m_centring;
};
