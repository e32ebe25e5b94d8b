#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

class Button;
class Label;
class QNCanvasGroupAnimation;
class QNMoveAnimation;
class QNScaleBounceAnimation;
class QNSpriteAnimation;

/// A visitor who waits in the street for half a minute with a gift of gold. It stands in the customer controller's
/// `customerGroup`, and finds its own place there.
class BlueCat : public Component {
public:
    using OnFinishedAnimationCallback = Action;

    void Build(Node& root);
    /// The callback runs when the cat has walked off again.
    void PlayAppearAnimation(OnFinishedAnimationCallback callback);
    /// Ends a visit early.
    void StopAnimation();
    void OnClickBtn();

private:
    void Awake() override;

    void PlayFrames(std::string_view action);
    void OnArrived();
    Routine GiveGold();
    void OnMessageClosed();
    void PlayDisappearBlueCatAnimation();

    QNMoveAnimation* m_moveAni = nullptr;
    Button* m_btnImg = nullptr;
    QNSpriteAnimation* m_imgAni = nullptr;
    Node* m_alertBox = nullptr;
    Button* m_btnAlertBox = nullptr;
    QNCanvasGroupAnimation* m_alertBoxFadeAni = nullptr;
    QNScaleBounceAnimation* m_alertBoxScaleAni = nullptr;
    QNSpriteAnimation* m_alertBoxAni = nullptr;
    Label* m_goldText = nullptr;

    OnFinishedAnimationCallback m_onFinishedAnimationCallback;
    /// Ends an offer that nobody takes.
    PendingActions m_expiry;
    bool m_checkBtnClick = false;
    int m_gold = 0;
};

}  // namespace solvarra
