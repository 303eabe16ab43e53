#pragma once

#include "platform/MessageBoxPresenter.h"

class QWidget;

// A standard QMessageBox with one OK button.
class QtMessageBoxPresenter : public MessageBoxPresenter
{
public:
    void show(const QString &text, const QString &title, MessageIcon icon) override;
};
