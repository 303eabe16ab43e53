#include "platform/QtModalPresenter.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

void QtModalPresenter::showModal(QWidget &window)
{
    if (auto *dialog = qobject_cast<QDialog *>(&window)) {
        dialog->exec();
        return;
    }
    // A plain window: make it application-modal and wait until it is hidden.
    QPointer<QWidget> guard(&window);
    window.setWindowModality(Qt::ApplicationModal);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QEventLoop loop;
    window.show();
    while (guard && window.isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}
