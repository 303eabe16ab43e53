#pragma once

#include "toolkit/ScreenCentre.h"

#include <QDialog>

class ModalPresenter;
class WholeTextEdit;

// The field detail window: the whole value of one list row in a read-only
// text box that fills the window, titled with the row's text.
class frmSupp : public QDialog
{
    Q_OBJECT

public:
    explicit frmSupp(QWidget *parent = nullptr);

    // Loads a fresh window, titles it with `caption` (cut when it would not
    // fit a title) and shows the whole `text`, and returns when the user has
    // closed it.
    static void showDetail(QWidget *parent, ModalPresenter &modal, const QString &caption, const QString &text);

    void setDetail(const QString &caption, const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fillWithText();

    WholeTextEdit *Text1;
    FirstShowCentring m_centring;
};
