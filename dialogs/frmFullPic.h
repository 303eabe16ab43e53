#pragma once

#include "toolkit/ScreenCentre.h"

#include <QDialog>
#include <QPixmap>

#include <optional>

class ModalPresenter;
class QLabel;
class QScrollArea;

// The full-size picture window: the country's picture at its natural size,
// the window's inner area exactly as large as the picture. A picture larger
// than the screen's free area is shown in a scrolling view instead, so that
// the window and its close box stay on the screen.
class frmFullPic : public QDialog
{
    Q_OBJECT

public:
    explicit frmFullPic(QWidget *parent = nullptr);

    // Loads a fresh window with the picture (shared, not copied) and shows it
    // modally; returns when the user has closed it. A null picture opens
    // nothing. `nodeText` is the selected country's text; without one (the
    // list was reloaded while the picture stayed on screen) the window is
    // titled with the application's title.
    static void showPicture(QWidget *parent, ModalPresenter &modal, const QPixmap &picture,
                            const std::optional<QString> &nodeText);
    static QString captionFor(const std::optional<QString> &nodeText);

    void setPicture(const QPixmap &picture);
    // The largest inner area that keeps the window on the screen.
    QSize largestInnerSize() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *Image1;
    QScrollArea *m_scroller = nullptr;
    FirstShowCentring m_centring;
};
