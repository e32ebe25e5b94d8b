/*
 * Plays a ripple at the pointer when a touch message arrives. Build makes a fixed pool of hidden
 * ripples, Awake subscribes to the messages, and OnMessage takes the next ripple in turn, which
 * hides itself when its animation ends.
 */
#include "shell/UITouch.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {

void UITouch::Build(Node& root) {
    constexpr float kFrameTime = 0.03F;
    for (QNSpriteAnimation*& ripple : m_imgAniArr) {
        ripple = &ui::Picture(root, "Ripple", "Effect/TouchEffect_01").GetNode().Add<QNSpriteAnimation>();
        ripple->SetSpriteImageArr(ui::Frames("Effect/TouchEffect"));
        ripple->Init(kFrameTime);
        // The lambda copies the pointer; the loop's reference is gone by the time it runs.
        ripple->m_onFinishedTweenCallback = {ripple, [ripple] { ripple->SetActive(false); }};
    }
    Init();
}

void UITouch::Awake() {
    MessageManager::Instance().AttachListener(eMessageReceiver::UITouch, this);
}

void UITouch::Init() {
    for (QNSpriteAnimation* ripple : m_imgAniArr) ripple->SetActive(false);
}

void UITouch::OnMessage(eMessageType msgType, std::string_view) {
    if (msgType != eMessageType::UITouch_PlayTouchAnimation) return;
    QNSpriteAnimation& ripple = GetSpriteAnimation();
    ripple.SetActive(true);
    ripple.GetNode().SetScreenPosition(Engine::Instance().GetInput().PointerPosition());
    ripple.PlaySpriteAnimation();
}

QNSpriteAnimation& UITouch::GetSpriteAnimation() {
    // Uses the old index and stores the next: 0 to 5, then 0 again. A seventh touch takes the
    // first ripple, even if it is still playing.
    return *m_imgAniArr[std::exchange(m_seq, (m_seq + 1) % m_imgAniArr.size())];
}

}  // namespace solvarra
