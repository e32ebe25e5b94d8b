/*
 * Puts audio, managers and engine together, loads the first scene in the list, and in each step
 * updates the platform before the engine.
 */
#include "shell/Game.h"

#include "engine/scene/Node.h"
#include "platform/Platform.h"
#include "shell/GameMain.h"
#include "shell/Loading.h"
#include "shell/Managers.h"

namespace solvarra {

std::vector<Templates::Builder> Game::Scenes() {
    return {[](Node& root) { root.Add<GameMain>().Build(root); }, [](Node& root) { root.Add<Loading>().Build(root); }};
}

Game::Game(AudioOutput output, std::vector<Templates::Builder> scenes)
    : m_audio(output), m_managers(std::make_unique<Managers>()), m_engine(std::move(scenes)) {
    m_engine.LoadScene(0);
}

// Defined here because destroying the unique_ptr needs the complete Managers type.
Game::~Game() = default;

void Game::Step() {
    Platform::Instance().Update();
    m_engine.Step();
}

}  // namespace solvarra
