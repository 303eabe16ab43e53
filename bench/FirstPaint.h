#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <sys/resource.h>

// Shows `window` and returns once it is on screen with everything painted.
inline bool showAndPaint(QWidget &window)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (waited.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    window.repaint();
    QCoreApplication::processEvents();
    return true;
}

// The process's peak resident memory in kilobytes.
inline long peakMemoryKB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

inline void printPeakMemory()
{
    std::printf("peak_kb %ld\n", peakMemoryKB());
}
