/*
 * Runs the game in a desktop window in real time. Advance waits for input or the next step, passes
 * events to the engine, asks StepClock how many logic steps are due, runs them and draws one
 * frame. State holds everything the window owns.
 */
#include "shell/Window.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/Resources.h"
#include "engine/render/Display.h"
#include "platform/desktop/DesktopPlatform.h"
#include "shell/Game.h"

namespace solvarra {
namespace {

/// Tells how many logic steps are due, whatever the display's rate.
class StepClock {
public:
    int TakeDueSteps() {
        // Half a step of slack keeps a 60 Hz screen at one step a frame despite jitter.
        const Clock::time_point now = Clock::now();
        // After a long stall, time beyond six steps is dropped instead of being made up in a
        // burst.
        m_steppedTo = std::max(m_steppedTo, now - kMostCatchUpSteps * kStep);
        const auto due = (now - m_steppedTo + kStep / 2) / kStep;
        // Moves by whole steps, not to now, so the remainder carries over. At 0.6 of a step
        // behind, one step is due and the clock stands 0.4 ahead.
        m_steppedTo += due * kStep;
        return static_cast<int>(due);
    }

    int MillisecondsToNextStep() const {
        // Aims at the same half-step mark at which TakeDueSteps gives a step, rounded up so that
        // the wait doesn't end just short of it.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_steppedTo + kStep / 2 - Clock::now());
        return std::max(0, static_cast<int>(left.count()));
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / Time::kStepsPerSecond;
    static constexpr int kMostCatchUpSteps = 6;

    // Starts one step behind, so the first call has a step to give.
    Clock::time_point m_steppedTo = Clock::now() - kStep;
};

}  // namespace

// Order matters: display is built from resources, and game, whose engine holds a pointer to
// display, is destroyed before it.
struct Window::State {
    DesktopPlatform platform{DesktopSettings::FromSystem()};
    Resources resources;
    Display display{resources, "Solvarra Restaurant"};
    Game game{AudioOutput::Device};
    StepClock clock;
};

Window::Window() : m_state(std::make_unique<State>()) {
    m_state->game.GetEngine().SetScreen(&m_state->display);
}

// Defined here because unique_ptr needs the complete State to delete it.
Window::~Window() = default;

bool Window::QuitRequested() const {
    return m_state->platform.QuitRequested();
}

bool Window::Advance() {
    constexpr int kMinimisedPollMilliseconds = 200;
    Display& display = m_state->display;
    Game& game = m_state->game;
    Engine& engine = game.GetEngine();

    const DisplayEvents events =
        display.Poll(display.IsMinimised() ? kMinimisedPollMilliseconds : m_state->clock.MillisecondsToNextStep());
    if (events.closeRequested) m_state->platform.Quit();
    // At least every time the wait ends, steps or none.
    m_state->platform.RefreshFolder();
    for (const InputEvent& event : events.input) engine.GetInput().Push(event);

    game.GetAudio().SetPaused(display.IsMinimised());
    // Taken even when minimised, so that the time spent hidden is used up and not replayed when
    // the window returns.
    const int steps = m_state->clock.TakeDueSteps();
    if (display.IsMinimised() || steps == 0) return false;

    engine.SetCanvasSize(display.GetViewport().CanvasSize());
    for (int i = 0; i < steps && !QuitRequested(); ++i) game.Step();
    display.Draw(engine.ComposeFrame());
    display.Present();
    return true;
}

}  // namespace solvarra
