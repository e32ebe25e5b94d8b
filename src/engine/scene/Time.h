#pragma once

/// The game's own clock. Logic runs in fixed steps, whatever the display does.
namespace solvarra::Time {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.0F / kStepsPerSecond;

/// The scaled length of the running step.
float DeltaTime();

/// At 0 steps go on, with no time passing in them; taps and the back key still work.
float TimeScale();
void SetTimeScale(float scale);

}  // namespace solvarra::Time
