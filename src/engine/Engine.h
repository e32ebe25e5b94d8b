#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Input.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

namespace solvarra {

class Collider;
class Component;
class Node;
struct Bitmap;

/// Turns a frame into pixels for whoever asks for a screen capture.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual Bitmap Capture(const DrawList& frame) = 0;
};

/// Runs the scene, one fixed step at a time. It has no window and no clock: its host steps it and shows its frames.
class Engine : public Singleton<Engine> {
public:
    /// Starts with an empty scene. `scenes` are what `LoadScene` counts; each fills the root it is given.
    explicit Engine(std::vector<Templates::Builder> scenes = {});
    ~Engine();

    /// The scene's root, as large as the canvas.
    Node& Root() { return *m_root; }
    /// The parent of what outlives scene changes. It is stepped but not drawn.
    Node& PersistentRoot() { return *m_persistentRoot; }
    /// Replaces the scene at the end of the step.
    void LoadScene(int index) { m_nextScene = index; }
    void SetCanvasSize(Vec2 size);

    Input& GetInput() { return m_input; }

    /// Input, then updates, then routines; last, destruction and a scene change.
    void Step();

    /// Makes the scene as it stands the frame that is shown.
    const DrawList& ComposeFrame();
    void SetScreen(IScreen* screen) { m_screen = screen; }
    /// The last frame shown; an empty bitmap if there is no screen.
    Bitmap CaptureScreen();

private:
    friend class Collider;
    friend class Component;
    friend class Node;
    friend class TriggerArea;
    friend float Time::DeltaTime();
    friend float Time::TimeScale();
    friend void Time::SetTimeScale(float scale);

    static std::unique_ptr<Node> MakeRoot(std::string_view name, Vec2 size);
    void UpdateComponents();
    void DestroyDoomed();
    void ChangeScene(int index);

    std::vector<Templates::Builder> m_scenes;
    std::optional<int> m_nextScene;
    std::unique_ptr<Node> m_persistentRoot;
    std::unique_ptr<Node> m_root;

    std::vector<Weak<Component>> m_updated;
    std::vector<Weak<Node>> m_doomed;
    std::vector<Collider*> m_colliders;
    RoutineRunner m_routines;
    Input m_input;

    float m_timeScale = 1;
    float m_deltaTime = Time::kStep;

    DrawList m_frame;
    IScreen* m_screen = nullptr;
};

}  // namespace solvarra
