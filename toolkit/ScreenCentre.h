#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

// Places a top-level window at the centre of its screen's free area, by the
// size it has now (title bar and border included once the system has told
// us their size).
inline void centreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize frame = window.frameGeometry().size().expandedTo(window.size());
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(screen->availableGeometry().center());
    window.move(placed.topLeft());
}
