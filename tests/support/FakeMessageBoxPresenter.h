#pragma once

#include "platform/MessageBoxPresenter.h"

#include <QList>
#include <QStringList>

#include <functional>

// Records every box instead of showing it.
class FakeMessageBoxPresenter : public MessageBoxPresenter
{
public:
    struct Shown
    {
        QString text;
        QString title;
        MessageIcon icon;
    };

    void show(const QString &text, const QString &title, MessageIcon icon) override
    {
        shown.append({text, title, icon});
        if (whileShown)
            whileShown();
    }

    // The four lines of the last box, split at CR LF.
    QStringList lastLines() const
    {
        return shown.isEmpty() ? QStringList() : shown.last().text.split(QStringLiteral("\r\n"));
    }

    QList<Shown> shown;
    // Runs while a box is "up", to look at the windows behind it.
    std::function<void()> whileShown;
};
