#pragma once

#include <memory>

namespace solvarra {

/// The game in a window on the desktop, stepped by real time: what the player starts. Making it throws `FatalError`
/// if there is no display or no assets.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The player has closed the window.
    bool QuitRequested() const;
    /// Waits for input or for the next step, steps as far as real time has come, and shows a frame if it stepped.
    /// Tells whether it showed one.
    bool Advance();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace solvarra
