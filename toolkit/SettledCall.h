#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Work that follows what the user does in another window (the map window
// following the tree). Each request restarts a short wait and the work runs
// once the requests have settled: the window the user works in is painted
// and sent to the screen first, and a run of requests (an arrow key held
// down in the tree) does the work once, at its end.
class SettledCall : public QObject
{
public:
    // Longer than the gap between a held key's repeats (25 to 30 a second).
    static constexpr int QuietMs = 60;

    SettledCall(std::function<void()> work, QObject *parent, int quietMs = QuietMs)
        : QObject(parent), m_work(std::move(work))
    {
        m_wait.setSingleShot(true);
        m_wait.setInterval(quietMs);
        connect(&m_wait, &QTimer::timeout, this, [this] { m_work(); });
    }

    void request() { m_wait.start(); }
    bool pending() const { return m_wait.isActive(); }
    // Runs a pending request at once, for whatever reads its result now.
    void settle()
    {
        if (!m_wait.isActive())
            return;
        m_wait.stop();
        m_work();
    }
    void cancel() { m_wait.stop(); }

private:
    std::function<void()> m_work;
    QTimer m_wait;
};
