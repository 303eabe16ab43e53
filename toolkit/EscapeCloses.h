#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QWidget>

// Esc closes a tool window, as it closes a dialog box, whichever of its
// controls has the focus.
inline void closeOnEscape(QWidget &window)
{
    auto *close = new QAction(QCoreApplication::translate("EscapeCloses", "Close"), &window);
    close->setObjectName(QStringLiteral("actClose"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    window.addAction(close);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
}
