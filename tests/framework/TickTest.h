#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/QNTimerController.h"
#include "framework/UpdateManager.h"

namespace solvarra {

/// An empty scene with the tick list and the timer service. A test fails if it leaves anything in the log.
class TickTest : public testing::Test, public Tracked {
protected:
    using Lines = std::vector<std::string>;

    /// Makes every frame this long.
    void SetFrameTime(float seconds) {
        Time::SetTimeScale(seconds * Time::kStepsPerSecond);
        engine.Step();
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ticks.QN_OnUpdate();
            engine.Step();
        }
    }

    /// What `read` gives after each of the next frames.
    template <class Read>
    auto Trace(int frames, Read read) {
        std::vector<decltype(read())> values;
        for (int i = 0; i < frames; ++i) {
            Tick();
            values.push_back(read());
        }
        return values;
    }

    /// A callback that adds `mark` to `calls`.
    Action Mark(char mark) {
        return {this, [this, mark] { calls += mark; }};
    }

    void TearDown() override { EXPECT_EQ(log.TakeLines(), Lines()); }

    LogRecorder log;
    UpdateManager ticks;
    QNTimerController timers;
    Engine engine;
    Node& node = engine.Root().AddChild("Node");
    std::string calls;
};

}  // namespace solvarra
