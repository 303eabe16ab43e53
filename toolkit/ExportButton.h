#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

// The "Export..." button of a tool window, and Ctrl+E anywhere in the
// window: both emit the window's `requested` signal.
template <typename Window, typename Signal>
QPushButton *createExportButton(Window *window, Signal requested)
{
    auto *button = new QPushButton(QCoreApplication::translate("ExportButton", "&Export..."), window);
    button->setObjectName(QStringLiteral("cmdExport"));
    auto *key = new QAction(QCoreApplication::translate("ExportButton", "Export"), window);
    key->setObjectName(QStringLiteral("actExport"));
    key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    window->addAction(key);
    QObject::connect(button, &QPushButton::clicked, window, requested);
    QObject::connect(key, &QAction::triggered, window, requested);
    return button;
}
