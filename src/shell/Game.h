#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace solvarra {

class Managers;

/// One run of the game, on the `Platform` and with the `Resources` that exist. It has no window and no clock: the
/// program, or the driver, steps it and shows its frames.
class Game {
public:
    /// The main scene and the loading scene.
    static std::vector<Templates::Builder> Scenes();

    /// The first scene starts in the first step.
    explicit Game(AudioOutput output, std::vector<Templates::Builder> scenes = Scenes());
    ~Game();

    void Step();

    Engine& GetEngine() { return m_engine; }
    Audio& GetAudio() { return m_audio; }

private:
    Audio m_audio;
    std::unique_ptr<Managers> m_managers;
    /// Last, so that the scene is gone before the managers it talks to.
    Engine m_engine;
};

}  // namespace solvarra
