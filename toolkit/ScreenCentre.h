#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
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

// Centres a window the first time the program shows it; later showings, and
// those the system makes (restoring a minimised window), leave it where the
// user put it. Called from the window's showEvent.
class FirstShowCentring
{
public:
    // True on the first showing, after running `prepare` (which may change
    // the window's size) and centring the window.
    template <typename Prepare>
    bool centre(QWidget &window, const QShowEvent &event, Prepare &&prepare)
    {
        if (m_placed || event.spontaneous())
            return false;
        m_placed = true;
        prepare();
        centreOnScreen(window);
        return true;
    }
    bool centre(QWidget &window, const QShowEvent &event)
    {
        return centre(window, event, [] {});
    }

private:
    bool m_placed = false;
};
