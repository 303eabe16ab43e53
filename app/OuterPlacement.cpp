/*
 * Places a window by its outer rectangle. The frame is the difference between frame and client
 * geometry; place applies the rectangle at once, and frameMayBeKnown applies it a second time the
 * first time that difference is non-zero.
 */
#include "app/OuterPlacement.h"

#include <QWidget>

namespace {

QSize frameOf(const QWidget &window)
{
    return window.frameGeometry().size() - window.size();
}

} // namespace

void OuterPlacement::place(QWidget &window, const QRect &outer)
{
    m_outer = outer;
    apply(window);
    // A null frame size here means the window system has not reported the frame yet, so one more
    // apply is due.
    m_pending = frameOf(window).isNull();
}

void OuterPlacement::frameMayBeKnown(QWidget &window)
{
    if (!m_pending || frameOf(window).isNull())
        return;
    // Apply once only: later moves and resizes are the user's.
    m_pending = false;
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    apply(window);
}

void OuterPlacement::apply(QWidget &window) const
{
    // Example: an outer 800×600 with an 8×31 frame gives a client size of 792×569; expandedTo
    // keeps at least 1×1.
    window.resize((m_outer.size() - frameOf(window)).expandedTo(QSize(1, 1)));
    window.move(m_outer.topLeft());
}
