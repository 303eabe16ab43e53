#pragma once

#include "dialogs/AboutLaunchers.h"
#include "toolkit/ScreenCentre.h"

#include <QDialog>
#include <QIcon>

class ClickableLabel;
class QFrame;
class QLabel;
class QPushButton;
struct Platform;

// The About box: the main window's icon, company, title, version and
// copyright, the credits with the number of countries listed, two web
// addresses that open in the browser and a button that starts the system
// information program. Everything below the credits is placed by the
// credits' height in the current font.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    frmAbout(Platform &platform, int countryCount, const QIcon &icon, QWidget *parent = nullptr);

    // The whole Help > About: shows a fresh box with the main window's icon
    // modally and releases it when it has closed.
    static void showAbout(QWidget *mainWindow, Platform &platform, int countryCount);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadTexts(int countryCount, const QIcon &icon);
    void layOut();

    AboutLaunchers m_launchers;

    QLabel *picIcon;
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblComments;
    ClickableLabel *lblCIAAddress;
    ClickableLabel *lblWebAddress;
    QFrame *Line1_1;
    QFrame *Line1_0;
    QLabel *lblDisclaimer;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;
    FirstShowCentring m_centring;
};
