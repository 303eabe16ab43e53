#pragma once

#include <QString>

enum class MessageIcon { None = 0, Exclamation = 48, Information = 64 };

// Shows a modal message box with one OK button. Tests replace it so that
// they never block on a box.
class MessageBoxPresenter
{
public:
    virtual ~MessageBoxPresenter() = default;
    virtual void show(const QString &text, const QString &title, MessageIcon icon) = 0;
};
