#pragma once

#include <array>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/UpdateManager.h"

namespace solvarra {

class Button;
class Image;
class QNCanvasGroupAnimation;
class QNCharacterMoveWayPointAnimation;
class QNLightAnimation;
class QNMoveAnimation;
class QNScaleBounceAnimation;
class QNSparkleAnimation;
class QNSpriteAnimation;
class QNTrigger;
class QNTweenAnimation;
class UITitleCustomerController;
class UITitleIconSleep;
enum class eCharacterMoveType;
enum class eDirectionType;

/// The first screen: the cat asleep at home under the logo. The start button sends it off to work, the chest holds the
/// credits and the mailbox the notice.
class UITitle : public Component, public IUpdateable {
public:
    using OnFinishedAppearCallback = Action;
    using OnFinishedDisappearCallback = Action;

    static constexpr float INIT_CHARACTER_SPEED = 500;
    static constexpr float SLEEP_PAUE_TIME = 1.4F;
    static constexpr float MAIL_BOX_ANI_PAUSE_TIME = 5.5F;
    static constexpr Vec2 UI_FROM_POS{0, 0};
    static constexpr Vec2 UI_TO_POS{-1760, 0};

    void Build(Node& root);

    /// Once for each scene. The callback runs when the logo is complete.
    void Init(OnFinishedAppearCallback callback);
    void PlayDisappearAnimation(OnFinishedDisappearCallback callback);
    void QN_OnUpdate() override;

    /// The layer in which the pets leave the house.
    Node& petPos() const { return *m_petPos; }

private:
    static constexpr Vec2 kBed{-80, -55};
    static constexpr float kFadeTime = 0.2F;
    /// How long a door, a lid or a flap stands open before the next thing happens.
    static constexpr float kOpenTime = 0.5F;

    // UITitle.cpp
    void Awake() override;
    void OnDisable() override;
    void OnFinishedTitleAnimation();
    void EnableButtons(bool enabled);
    void PlayEffect_TutorialClick() const;
    void InitIconSleepArr();
    void PlayIconSleepAnimation();
    void OnClickBtnOption();

    void OnClickBtnStart();
    void PlayCharacterFrames(eDirectionType direction, eCharacterMoveType move, bool loop);
    void OnFinishedAppearAlertBoxAnimation();
    void PlayDisappearAlertBoxAnimation();
    void PlayWakeUpAnimation();
    void OnFinishedMyCharacterMoveAnimation();
    void OnFinishedMyCharacterDisappearAnimation();
    void OnTriggerDoorInEnter(bool isEnter, const std::string& name, const std::string& tag);
    void PlayCloseDoorAnimation();

    // UITitleGarden.cpp
    void OnClickBtnBox();
    void ShowCreditPopup();
    void PlayCloseBoxAnimation();
    void PlayBoxEffectAnimation();
    void HideBoxLights();
    void PlayMailBoxFrames(std::string_view name, Action onFinished = nullptr);
    void OnClickBtnMailBox();
    void ShowNotiPopup();
    void PlayMailBoxCloseAnimation();

    // UITitleLayout.cpp
    void BuildHome(Node& root);
    void BuildGarden(Node& root);
    void BuildButtons(Node& root);

    QNMoveAnimation* m_UIMoveAni = nullptr;
    Node* m_petPos = nullptr;
    QNSpriteAnimation* m_characterAni = nullptr;
    QNCharacterMoveWayPointAnimation* m_characterMoveAni = nullptr;
    QNCanvasGroupAnimation* m_characterCanvasGroupAni = nullptr;
    UITitleCustomerController* m_customerController = nullptr;
    std::array<UITitleIconSleep*, 2> m_iconsleepArr{};
    QNSpriteAnimation* m_doorAni = nullptr;
    QNTrigger* m_doorOutTrigger = nullptr;
    QNCanvasGroupAnimation* m_alertBoxCanvasGroupAni = nullptr;
    QNTweenAnimation* m_alertBoxTweenAni = nullptr;

    Button* m_btnStart = nullptr;
    QNScaleBounceAnimation* m_btnStartAni = nullptr;
    QNCanvasGroupAnimation* m_btnStartCanvasGroupAni = nullptr;
    Button* m_btnOption = nullptr;
    QNCanvasGroupAnimation* m_btnOptionCanvasGroupAni = nullptr;

    Button* m_btnBox = nullptr;
    QNSpriteAnimation* m_btnBoxAni = nullptr;
    QNLightAnimation* m_btnBoxBackLightAni = nullptr;
    QNTweenAnimation* m_btnBoxFrontLightAni = nullptr;
    QNCanvasGroupAnimation* m_btnBoxFrontLightCanvasGroupAni = nullptr;
    QNSparkleAnimation* m_btnBoxSparkleAni = nullptr;
    Button* m_btnMailBox = nullptr;
    QNSpriteAnimation* m_mailBoxAni = nullptr;

    OnFinishedAppearCallback m_onFinishedAppearCallback;
    /// From the end of the logo until the start button is pressed.
    bool m_checkClickBtn = false;
    /// The start button ticks only while no popup covers it.
    bool m_checkSoundEffect = false;
    bool m_checkSleepTime = false;
    float m_sleepTime = 0;
    std::size_t m_sleepIconSeq = 0;
    bool m_checkOpenBox = false;
    bool m_checkOpenMailBox = false;
    /// The mailbox rattles now and then while it holds an unread notice.
    bool m_checkMailBoxAni = false;
    float m_mailBoxAniTime = 0;
};

}  // namespace solvarra
