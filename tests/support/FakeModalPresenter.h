#pragma once

#include "platform/ModalPresenter.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// Instead of running a modal loop, records the window as it is at the moment
// it would be shown and lets the test look at it through `onShow`.
class FakeModalPresenter : public ModalPresenter
{
public:
    void showModal(QWidget &window) override
    {
        shownNames.append(window.objectName());
        shownTitles.append(window.windowTitle());
        if (onShow)
            onShow(window);
    }

    std::function<void(QWidget &)> onShow;
    QList<QString> shownNames;
    QList<QString> shownTitles;
};
