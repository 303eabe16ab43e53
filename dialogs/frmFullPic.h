#pragma once

#include "toolkit/ScreenCentre.h"

#include <QDialog>
#include <QPixmap>

#include <optional>

class ModalPresenter;
class QLabel;

// The full-size picture window: the country's picture at its natural size,
// the window's inner area exactly as large as the picture. A picture larger
// than the screen's free area is scaled down to fit it, keeping its shape,
// so that the whole picture, the window and its close box stay on the
// screen; the caption and the picture's tooltip say so.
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
    // The size the picture is shown at, in percent of its natural size
    // (rounded down): 100 unless it had to be scaled down.
    int shownPercent() const { return m_percent; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *Image1;
    int m_percent = 100;
    FirstShowCentring m_centring;
};
