#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// The value below which `fraction` of the samples lie (0.5: the median).
inline double percentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t at = std::min(samples.size() - 1, std::size_t(fraction * double(samples.size() - 1) + 0.5));
    return samples[at];
}

// Milliseconds that `work` takes, the median of `runs` runs.
inline double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return percentile(samples, 0.5);
}
