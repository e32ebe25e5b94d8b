#pragma once

#include <chrono>
#include <string_view>

namespace solvarra {

/// How long a run takes: a full one for the figures, a quick one only to show that every figure is still printed.
struct BenchPace {
    bool quick = false;

    /// `full` in a full run, or enough for a figure in a quick one.
    int Count(int full, int quick) const { return this->quick ? quick : full; }
};

/// Each prints its own figures, one "name value" line each.
void MeasureFirstFrame(std::chrono::steady_clock::time_point processStarted);
void MeasureReferenceFrames(BenchPace pace);
void MeasureBusyRestaurant(BenchPace pace);
void MeasurePopups(BenchPace pace);
void MeasureSave(BenchPace pace);
void MeasureDays(BenchPace pace);

void PrintFigure(std::string_view name, double value);

}  // namespace solvarra
