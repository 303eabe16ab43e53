#pragma once

#include "platform/ModalPresenter.h"

// Runs the window's own modal loop.
class QtModalPresenter : public ModalPresenter
{
public:
    void showModal(QWidget &window) override;
};
