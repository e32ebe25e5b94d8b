/*
 * Drives the scene in steps and owns its two roots, one replaced at a scene change and one that
 * stays. `Step` works through lists of weak references to components and doomed nodes, so an entry
 * may die while it waits. `ComposeFrame` then draws the scene into the frame that `CaptureScreen`
 * reads.
 */
#include "engine/Engine.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Compose.h"
#include "engine/scene/Node.h"

namespace solvarra {

float Time::DeltaTime() {
    return Engine::Instance().m_deltaTime;
}

float Time::TimeScale() {
    return Engine::Instance().m_timeScale;
}

void Time::SetTimeScale(float scale) {
    Engine::Instance().m_timeScale = scale;
}

Engine::Engine(std::vector<Templates::Builder> scenes)
    : m_scenes(std::move(scenes)),
      m_persistentRoot(MakeRoot("Persistent", {})),
      m_root(MakeRoot("Scene", Viewport::kReferenceSize)) {
    m_persistentRoot->SetActive(true);
    m_root->SetActive(true);
}

Engine::~Engine() {
    m_root->SetActive(false);
    m_persistentRoot->SetActive(false);
    // Members are destroyed in reverse order, which would take the component and collider lists
    // before the roots. Dropping routines and roots here lets the nodes go while those lists still
    // exist.
    m_routines = {};
    m_root.reset();
    m_persistentRoot.reset();
}

std::unique_ptr<Node> Engine::MakeRoot(std::string_view name, Vec2 size) {
    auto root = std::make_unique<Node>(name);
    root->m_isSceneRoot = true;
    root->m_activeSelf = false;
    root->SetSize(size);
    return root;
}

void Engine::SetCanvasSize(Vec2 size) {
    // Later scenes get this size too, since `ChangeScene` hands it on.
    m_root->SetSize(size);
}

void Engine::Step() {
    m_deltaTime = Time::kStep * m_timeScale;
    m_routines.BeginStep();
    m_input.Dispatch(*m_root);
    UpdateComponents();
    m_routines.Resume(m_deltaTime);
    DestroyDoomed();
    // The request is cleared first, so a `LoadScene` made while the new scene is being built
    // survives until the next step.
    if (const std::optional<int> scene = std::exchange(m_nextScene, std::nullopt)) ChangeScene(*scene);
}

void Engine::UpdateComponents() {
    // What joins during the pass has its first update in the next step.
    for (std::size_t i = 0, count = m_updated.size(); i < count; ++i) {
        Component* component = m_updated[i].Get();
        if (!component) continue;
        if (component->m_updates == Updates::Always ||
            (component->m_updates == Updates::WhileActive && component->m_enabled)) {
            component->Update();
        }
    }
    std::erase_if(m_updated, [](const Weak<Component>& component) {
        if (!component) return true;
        // Clearing the mark along with the entry keeps the two in agreement. A disabled
        // `WhileActive` component stays listed, though it is not updated.
        component->m_listedForUpdates = component->m_updates != Updates::Never;
        return !component->m_listedForUpdates;
    });
}

void Engine::DestroyDoomed() {
    // By index: a node's last words may doom others.
    for (std::size_t i = 0; i < m_doomed.size(); ++i) {
        if (Node* node = m_doomed[i].Get()) {
            node->SetActive(false);
            node->Detach();
        }
    }
    m_doomed.clear();
}

void Engine::ChangeScene(int index) {
    m_root->SetActive(false);
    // The new root is inactive while the builder fills it, so the finished scene is activated in
    // one go.
    m_root = MakeRoot("Scene", m_root->Size());
    m_scenes.at(static_cast<std::size_t>(index))(*m_root);
    m_root->SetActive(true);
}

const DrawList& Engine::ComposeFrame() {
    Compose(*m_root, m_frame);
    return m_frame;
}

Bitmap Engine::CaptureScreen() {
    return m_screen ? m_screen->Capture(m_frame) : Bitmap();
}

}  // namespace solvarra
