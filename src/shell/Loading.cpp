/*
 * Runs the short scene between two main scenes. Build sets up the picture and its frames; Awake
 * then clears the managers' leftovers and starts Play, which shows the frames, fades the picture
 * out and loads the main scene.
 */
#include "shell/Loading.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/CanvasGroup.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/UpdateManager.h"
#include "framework/kit/Kit.h"
#include "shell/Scene.h"
#include "state/GameManager.h"

namespace solvarra {

void Loading::Build(Node& root) {
    ui::Fill(root, "Background", ui::kCream);
    m_image = &ui::Picture(root, "LoadingCat", "Loading/LoadingCat_01");
    m_imageArr = ui::Frames("Loading/LoadingCat");
    m_canvasGroup = &m_image->GetNode().Add<CanvasGroup>();
}

void Loading::Awake() {
    GameManager::Instance().Clear();
    MessageManager::Instance().Clear();
    PopupManager::Instance().Clear();
    UpdateManager::Instance().Clear();
    QNTimerController::Instance().Clear();
    // The old scene may have left while a popup held the clock still.
    Time::SetTimeScale(1);
    StartRoutine(Play());
}

Routine Loading::Play() {
    constexpr float kFrameTime = 0.1F;
    constexpr int kFadeSteps = 20;
    // The wait comes before the change, so the picture from Build stands for 0.1 s first, and the
    // last frame stays on for the fade.
    for (const Sprite* frame : m_imageArr) {
        co_await Seconds(kFrameTime);
        m_image->SetSprite(frame);
    }
    // Runs from 19/20 = 0.95 down to 0, one step a frame, so the picture is gone before the scene
    // changes.
    for (int left = kFadeSteps - 1; left >= 0; --left) {
        co_await NextFrame();
        m_canvasGroup->SetAlpha(static_cast<float>(left) / kFadeSteps);
    }
    Engine::Instance().LoadScene(kMainScene);
}

}  // namespace solvarra
