#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Button;
class Image;
class QNCanvasGroupAnimation;
class QNScaleBounceAnimation;
class QNSpriteAnimation;

/// The speech bubble over a customer: one icon that says what it wants or feels. Its customer activates it before
/// showing a kind, and hides it when told that it has faded out.
class CustomerAlertBox : public Component {
public:
    using OnClickBtnCallback = Action;
    using OnFinishedDisappearAnimationCallback = Action;

    void Build(Node& root);
    void Init();
    void DisableAll();
    void EnableBtnClick() { m_checkClickEnable = true; }
    void DisableBtnClick() { m_checkClickEnable = false; }

    // Kinds that fade out by themselves. When its time is up, that fades out whatever is shown by then.
    void PlayAlertBoxAnimation_Alert(OnFinishedDisappearAnimationCallback callback);
    void PlayAlertBoxAnimation_Full(OnFinishedDisappearAnimationCallback callback);
    void PlayAlertBoxAnimation_Tips(OnFinishedDisappearAnimationCallback callback);
    void PlayAlertBoxAnimation_Watching();

    // Kinds that ask for a tap.
    void PlayAlertBoxAnimation_WaitingFood(int seatSeq, eFoodCategoryType category, int index,
                                           OnClickBtnCallback callback);
    void PlayAlertBoxAnimation_WaitingGoToPayment(int seatSeq, OnClickBtnCallback callback);
    void PlayAlertBoxAnimation_Payment(OnClickBtnCallback callback);
    void PlayAlertBoxAnimation_ShowGold(OnClickBtnCallback callback) {
        PlayAlertBoxAnimation_Payment(std::move(callback));
    }

    // Kinds that just stay.
    void ChangeCustomerAlertBox_StandByNextStep(int seatSeq);
    void PlayAlertBoxAnimation_WalkAway();
    void PlayAlertBoxAnimation_Heart();

    void PlayDisappearAnimation(OnFinishedDisappearAnimationCallback callback);
    void PlayDisappearAnimation();

private:
    struct Kind;

    void Awake() override;

    void Show(const Kind& kind, int seatSeq = 0);
    void ShowFor(const Kind& kind, float seconds);
    void AcceptTaps(OnClickBtnCallback callback);
    void OnClickBtn();
    void OnFinishedDisappearAnimation();

    Button* m_btn = nullptr;
    QNCanvasGroupAnimation* m_canvasGroupAni = nullptr;
    QNScaleBounceAnimation* m_scaleAni = nullptr;
    Node* m_box = nullptr;
    Image* m_image = nullptr;
    QNSpriteAnimation* m_imgAni = nullptr;
    Image* m_iconStandBy = nullptr;
    QNScaleBounceAnimation* m_iconStandByScaleAni = nullptr;

    OnClickBtnCallback m_onClickBtnCallback;
    OnFinishedDisappearAnimationCallback m_onFinishedDisappearAnimationCallback;
    PendingActions m_fadeOutTimers;
    bool m_checkClickEnable = true;
};

}  // namespace solvarra
