#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Driver.h"
#include "engine/scene/Node.h"
#include "support/FakePlatform.h"

namespace solvarra {

class GameManager;

/// The real game on any device. A test fails if anything is logged that it has not taken from `driver->Log()`.
/// The steps below end the test at once when they fail, so they need no ASSERT around them.
class GameScenario : public testing::Test {
protected:
    static constexpr float kPatience = 30;

    /// Starts the game, or starts it anew with what the fake's store holds.
    void Start(DriverOptions options = {});
    /// Starts the managers with a bare scene: popups open and close and animations run, but there are no screens.
    /// Returns a node under the popups to put things on.
    Node& StartStage();

    using Prepare = std::function<void(GameManager&)>;
    /// Stores a game on the morning of its second day, an ordinary one, after `prepare` has changed it.
    void SaveGame(const Prepare& prepare = {});
    /// From the logo or the title to the idle morning.
    void EnterRestaurant();
    /// Both, with a start between them.
    void StartInRestaurant(const Prepare& prepare = {}, DriverOptions options = {});

    void Wait(float seconds) { driver->Wait(seconds); }
    template <class Condition>
    void WaitUntil(Condition condition, std::string_view what, float seconds = kPatience) {
        if (!driver->WaitUntil(condition, seconds)) Abort(Format("waited in vain for {0}", what));
    }
    /// Until a node of that name shows, or no longer does.
    Node& WaitFor(std::string_view name, float seconds = kPatience);
    void WaitUntilGone(std::string_view name, float seconds = kPatience);

    /// Waits until that button is usable, uncovered and at rest, then taps it.
    void Tap(std::string_view name);
    /// Taps where the node is now, whatever covers it.
    void TapOver(std::string_view name);

    bool Shows(std::string_view name) { return driver->Find(name) != nullptr; }
    /// The popups on the screen, in the order that they are drawn: the one in front last.
    std::vector<std::string> Popups();
    /// The text of the label of that name, without its markup.
    std::string TextOf(std::string_view name);
    bool Played(std::string_view sound);

    /// Presses Escape, which must bring the exit question since nothing is open, and closes the question again.
    void ExpectExitQuestion(std::string_view when);

    /// Writes <name>.png into the folder SOLVARRA_SHOTS, if that is set. Fails for any label that does not fit its box.
    void Shot(std::string_view name);

    [[noreturn]] void Abort(const std::string& reason);
    void TearDown() override;

    /// The platform's.
    virtual ManualClock& Clock() = 0;

    std::optional<Driver> driver;

private:
    Node& Expect(std::string_view name);
};

/// The real game on a fake device.
class GameTest : public GameScenario {
protected:
    ManualClock& Clock() override { return platform.clock; }

    /// The question to leave is open, and that window opens by itself: it opens beneath the question, which stays in
    /// front and is what Escape answers, until Cancel leaves the window and all else as it was. Takes a picture of the
    /// two, if named.
    void ExpectQuestionStaysInFrontOf(std::string_view window, std::string_view picture = {});

    FakePlatform platform;
};

}  // namespace solvarra
