#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/robot/Robot.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "shell/Game.h"

namespace solvarra {

class Display;
class ManualClock;

struct DriverOptions {
    /// Of the screen, in pixels.
    int width = 720;
    int height = 1480;
    std::vector<Templates::Builder> scenes = Game::Scenes();
};

/// Runs the real game without a display or real time, on the `Platform` that exists. It sees what is on the screen
/// and acts through real input. A node is named by the end of its path: "BtnConfirm", "Panel/BtnConfirm".
class Driver final : private IScreen {
public:
    /// Starts the first scene. `clock` must be the platform's; it follows the steps.
    explicit Driver(ManualClock& clock, DriverOptions options = {});
    ~Driver() override;

    // Time

    void Step();
    void Wait(float seconds);
    /// Steps until the condition holds, and tells whether it did in time.
    template <class Condition>
    bool WaitUntil(Condition condition, float seconds) {
        for (int left = StepsIn(seconds); !condition(); --left) {
            if (left == 0) return false;
            Step();
        }
        return true;
    }
    /// Moves the wall clock on without stepping.
    void AdvanceClock(long long seconds);

    // Input. Each takes a step or a few.

    void Tap(Vec2 position);
    /// Taps the topmost node of that name that a tap can reach. False, and no input, if there is none.
    bool Tap(std::string_view name);
    /// Waits until a tap reaches that button, which is usable and at rest, then taps it. False, and no input, if that
    /// did not come in time.
    bool TapWhenReady(std::string_view name, float seconds);
    void Drag(Vec2 from, Vec2 to);
    void Back();

    /// The robot player, who remembers the days that it has played in this run.
    Robot& GetRobot() { return m_robot; }

    // Looking

    Node& Root() { return m_game.GetEngine().Root(); }
    /// The active nodes that are not faded out by a group, back to front.
    std::vector<Node*> VisibleNodes();
    /// The topmost visible node of that name, or null.
    Node* Find(std::string_view name);
    /// Where a tap would reach the node, something on it, or the button it lies on; nothing if it is covered.
    std::optional<Vec2> TapPoint(const Node& node);
    /// The same for the topmost node of that name that has such a point.
    std::optional<Vec2> TapPoint(std::string_view name);

    Bitmap Screenshot();
    /// Writes a PNG, and tells whether that worked.
    bool Shot(const std::string& path);
    /// Draws the scene as it stands and waits for the pixels.
    void DrawFrame();

    /// What was played and logged since last asked.
    std::vector<std::string> TakeSounds() { return m_game.GetAudio().TakePlayed(); }
    LogRecorder& Log() { return m_log; }

private:
    static int StepsIn(float seconds);

    Bitmap Capture(const DrawList& frame) override;
    Display& GetDisplay();
    void Input(InputEvent::Kind kind, Vec2 position);

    ManualClock& m_clock;
    int m_width;
    int m_height;
    int m_stepsIntoSecond = 0;
    LogRecorder m_log;
    Resources m_resources;
    /// Made for the first picture, since most runs need none.
    std::unique_ptr<Display> m_display;
    Game m_game;
    Robot m_robot{*this};
};

/// Whether the node's path ends in `name`, at a slash.
bool PathEndsWith(const Node& node, std::string_view name);

}  // namespace solvarra
