/*
 * Times pieces of work on a clock that never runs backwards and keeps the durations, from which a
 * median or another quantile is read.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace solvarra {

using BenchClock = std::chrono::steady_clock;

inline double MillisecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

/// Durations in milliseconds.
class Samples {
public:
    template <class Work>
    double Time(Work&& work) {
        const BenchClock::time_point start = BenchClock::now();
        work();
        return Add(MillisecondsSince(start));
    }

    double Add(double milliseconds) {
        m_values.push_back(milliseconds);
        return milliseconds;
    }

    double Median() { return Quantile(0.5); }
    /// The value that so much of the samples do not exceed; the highest for 1.
    double Quantile(double fraction) {
        if (m_values.empty()) return 0;
        // Sorts the samples in place, so the order in which they were added is lost.
        std::sort(m_values.begin(), m_values.end());
        // Rounds to the nearest sample: of 4, the median is 0.5 * 3 + 0.5 = 2, the third smallest.
        const auto at = static_cast<std::size_t>(fraction * static_cast<double>(m_values.size() - 1) + 0.5);
        return m_values[std::min(at, m_values.size() - 1)];
    }

private:
    std::vector<double> m_values;
};

}  // namespace solvarra
