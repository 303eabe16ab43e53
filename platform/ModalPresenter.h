#pragma once

class QWidget;

// Shows a window modally and returns when it has been closed. Tests replace
// it so that they can look at the window without blocking.
class ModalPresenter
{
public:
    virtual ~ModalPresenter() = default;
    virtual void showModal(QWidget &window) = 0;
};
