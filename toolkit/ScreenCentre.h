#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

// Places a top-level window at the centre of its screen's free area, by the
// size it has now (title bar and border included once the system has told
// us their size). A window larger than the free area is first made smaller
// to fit it, where its size can change, and none is placed partly off it.
inline void centreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QSize border = window.frameGeometry().size() - window.size();
    // Before the window manager has framed the window, room for a title bar.
    if (border.isEmpty())
        border = QSize(16, 48);
    const QSize room = (area.size() - border).expandedTo(QSize(1, 1));
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
    const QSize frame = window.frameGeometry().size().expandedTo(window.size());
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(area.center());
    // The top left corner, with the title bar and close box, stays on the screen.
    placed.moveTopLeft(QPoint(qMax(placed.left(), area.left()), qMax(placed.top(), area.top())));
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
