/*
 * Starts the viewer: names the application and its version from the build information, installs
 * the interface language and the program style, builds the platform services, then loads and shows
 * the main window and runs the event loop until it ends.
 */
#include "app/InterfaceLanguage.h"
#include "app/frmMain.h"
#include "platform/LocalRegistry.h"
#include "platform/Platform.h"
#include "platform/ProcessLauncher.h"
#include "platform/QtAppFolderSource.h"
#include "platform/QtFileChooser.h"
#include "platform/QtMessageBoxPresenter.h"
#include "platform/QtModalPresenter.h"
#include "toolkit/BuildInfo.h"
#include "toolkit/ProgramStyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromUtf8(BuildInfo::Company));
    QApplication::setApplicationName(QString::fromUtf8(BuildInfo::Title));
    // The version joins the three build numbers with dots: 2, 5 and 11 give "2.5.11".
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(BuildInfo::VersionMajor)
                                                .arg(BuildInfo::VersionMinor)
                                                .arg(BuildInfo::VersionRevision));
    QApplication::setDesktopFileName(QStringLiteral("kartavia"));
    InterfaceLanguage::install(app);
    ProgramStyle::install(app);

    QtAppFolderSource folder;
    QtMessageBoxPresenter messages;
    QtModalPresenter modal;
    ProcessLauncher launcher;
    LocalRegistry registry;
    QtFileChooser files;
    // The services are declared before the platform and the window, so as locals they are
    // destroyed after both.
    Platform platform{folder, messages, modal, launcher, registry, files};

    frmMain window(platform);
    // Form_Load runs before show, so the first paint already has the country list and the first
    // page.
    window.Form_Load();
    window.show();
    return app.exec();
}
