#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "driver/Driver.h"
#include "driver/TemporaryFolder.h"
#include "platform/Clock.h"
#include "platform/desktop/DesktopPlatform.h"

namespace solvarra {

class GameManager;

/// The real game in a scratch folder, driven without a display or real time. It throws `FatalError` when the game
/// does not get where it is sent, since a figure from the wrong screen would mislead.
class StagedGame {
public:
    using Prepare = std::function<void(GameManager&)>;

    /// Starts a new game. Given `prepare`, it changes the game, stores it as the morning of an ordinary day and starts
    /// again from the store.
    explicit StagedGame(const Prepare& prepare = {});
    /// Tells what the game logged.
    ~StagedGame();
    StagedGame(const StagedGame&) = delete;
    StagedGame& operator=(const StagedGame&) = delete;

    Driver& GetDriver() { return *m_driver; }

    static constexpr float kPatience = 30;

    template <class Condition>
    void WaitUntil(Condition condition, std::string_view what, float seconds = kPatience) {
        if (!m_driver->WaitUntil(condition, seconds)) Fail(what);
    }
    /// Waits until that button is usable and at rest, then taps it.
    void Tap(std::string_view name);
    /// From the title to the morning in the restaurant.
    void EnterRestaurant();
    /// Opens the doors, past the question whether to.
    void Open();
    /// Rings for guests for so long.
    void CallGuests(float seconds);

private:
    [[noreturn]] static void Fail(std::string_view what);

    TemporaryFolder m_scratch;
    ManualClock m_clock;
    DesktopPlatform m_platform;
    std::optional<Driver> m_driver;
};

/// Everything bought and much done: the game of a player who has played for months.
void StageLateGame(GameManager& game);

}  // namespace solvarra
