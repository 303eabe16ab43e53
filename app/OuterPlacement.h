#pragma once

#include <QRect>

class QWidget;

// Puts a top-level window's outer rectangle (frame and title bar included)
// where it is wanted. Before the window is first shown the window system has
// not told the frame's size yet, so the rectangle is applied at once as if
// there were no frame, and once more when the frame becomes known; the
// window's move and resize handlers report that moment.
class OuterPlacement
{
public:
    void place(QWidget &window, const QRect &outer);
    // Called from the window's move and resize handlers.
    void frameMayBeKnown(QWidget &window);

private:
    void apply(QWidget &window) const;

    QRect m_outer;
    bool m_pending = false;
};
