#pragma once

/// The game's own clock. Logic runs in fixed steps, whatever the display does.
namespace solvarra::Time {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.0F / kStepsPerSecond;

/// Far less than a step. Seconds added up step by step in single precision fall short of the sum by a hair, which would
/// end a wait of a whole number of steps one step late; up to a couple of minutes the shortfall stays below this.
inline constexpr float kTolerance = 0.001F;

/// Whether `elapsed` seconds, counted step by step, make up a wait of `wait` seconds.
inline bool Reached(float elapsed, float wait) {
    return elapsed >= wait - kTolerance;
}

/// The scaled length of the running step.
float DeltaTime();

/// At 0 steps go on, with no time passing in them; taps and the back key still work.
float TimeScale();
void SetTimeScale(float scale);

}  // namespace solvarra::Time
