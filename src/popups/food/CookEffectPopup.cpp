/*
 * Presents a cooked dish in stages, each started by the end of the one before. Init stores the
 * result, starts the back lights, the bursts and the confetti, and lets the dish grow. When it has
 * grown, the details and the buttons appear, and when the details have faded in, the result sound
 * plays. Confirm fades everything out, hands the result to the caller at once, and closes the
 * popup when the group's fade ends.
 */
#include "popups/food/CookEffectPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNBGAnimation.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNRotationAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"
#include "popups/food/ItemCardPopup.h"
#include "popups/food/ItemPicture.h"
#include "popups/food/ServingFacts.h"
#include "popups/social/ScreenShotPopup.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr float kFadeSeconds = 0.2F;
constexpr float kConfettiGapSeconds = 1;

}  // namespace

void CookEffectPopup::Awake() {
    m_btnShare->SetOnClick({this, &CookEffectPopup::OnClickShare});
    m_btnConfirm->SetOnClick({this, &CookEffectPopup::OnClickClose});
}

void CookEffectPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
}

void CookEffectPopup::Close() {
    // Everything else that moves stops when the popup is hidden.
    StopConfetti();
    PopupBase::Close();
}

void CookEffectPopup::Init(int foodIndex, int foodCount, int price, eFoodGradeType gradeType, bool checkExist,
                           OnClickCloseCallback callback) {
    m_foodIndex = foodIndex;
    m_foodCount = foodCount;
    m_foodGradeType = gradeType;
    m_checkExist = checkExist;
    m_onClickCloseCallback = std::move(callback);
    // Reopens the latch that an earlier Confirm closed; without this, both buttons would ignore
    // taps the next time the popup is used.
    m_confirmed = false;
    m_canvasGroupAni->Init(1);
    PlayBackLights();
    PlayDish();

    const auto recipe = GameManager::Instance().GetFoodXMLData(foodIndex);
    m_descGroupAni->SetActive(false);
    m_name->SetText(GameManager::ConvertTextToColor(GameManager::GetFoodName(foodIndex, gradeType)));
    m_facts->Show(Format("{0:n0}", price), recipe ? recipe->GetFoodEatSpeedName() : "", gradeType);
    // The buttons stay hidden until the dish has grown. That step does not depend on the recipe,
    // so a dish without one skips the celebration but can still be confirmed.
    ShowButtons(false);
    if (recipe) {
        PlayCelebration();
    } else {
        Log::Warning("CookEffectPopup:: Init - foodData is null");
    }
}

void CookEffectPopup::OnClickShare() {
    // After Confirm the popup is fading out, so a late tap must not open the screenshot popup over
    // it.
    if (m_confirmed) return;
    SoundManager::Instance().PlayEffect(eSoundEffectType::Camera);
    if (auto* popup = PopupManager::Instance().Show<ScreenShotPopup>()) popup->Init();
}

void CookEffectPopup::OnClickClose() {
    // Sets the latch and reads its old value in one step, so a second tap during the fade neither
    // restarts it nor reaches the callback.
    if (std::exchange(m_confirmed, true)) return;
    SoundManager::Instance().PlayEffect_Button();
    m_backgroundBlackAni->PlayDisappearAnimation(kFadeSeconds);
    m_canvasGroupAni->PlayDisappearAnimation(kFadeSeconds);
    // Closing has to wait for this fade, or the popup would vanish at once.
    m_canvasGroupAni->SetOnFinishedAnimationCallback({this, &CookEffectPopup::Close});
    for (const BackLight& light : m_backEffectArr) {
        // A Normal dish never lit the rare light, so there is nothing to fade there.
        if (light.fade->IsActiveSelf()) light.fade->PlayDisappearAnimation(kFadeSeconds);
    }
    m_boxFadeAni->PlayDisappearAnimation();
    StopConfetti();

    if (GameManager::Instance().tutorialType() == eTutorialType::CookFood_Result) TutorialPopup::Disappear();
    // Runs while the popup is still fading, so the caller must not take it as a sign that the
    // popup has closed.
    m_onClickCloseCallback.RunOnce(m_foodIndex, m_foodCount, m_foodGradeType);
}

void CookEffectPopup::PlayBackLights() {
    for (const BackLight& light : m_backEffectArr) {
        // Compares addresses to find the last light: a Normal dish gets only the first, a better
        // one gets both.
        const bool lit = IsRare() || &light != &m_backEffectArr.back();
        light.fade->SetActive(lit);
        if (!lit) continue;
        light.rotation->PlayAnimation();
        light.fade->PlayAppearAnimation(kFadeSeconds);
    }
}

void CookEffectPopup::PlayDish() {
    m_foodGroupAni->PlayAnimation({this, &CookEffectPopup::PlayAppearDescGroupAnimation});
    m_box->SetSprite(ItemCardPopup::GradeBoxArt(m_foodGradeType));
    m_box->SetColor(Color::White());
    m_picture->Show(eFoodCategoryType::Food, m_foodIndex, m_foodGradeType);
    // A count of zero or less hides the label instead of showing "x0".
    m_foodCountText->SetActive(m_foodCount > 0);
    m_foodCountText->SetText(Format("x{0:n0}", m_foodCount));
    // Hidden here even for a new dish; the mark comes in with the details.
    m_newBoxAni->SetActive(false);
}

void CookEffectPopup::PlayCelebration() {
    for (const SpriteEffect& effect : m_effectArr) {
        // Each burst is built inactive and switches itself off after its last frame, so every
        // celebration has to switch it on again.
        effect.frames->SetActive(true);
        effect.frames->PlaySpriteAnimation();
        effect.move->PlayAnimation();
    }
    float delay = 0;
    for (QNPaperAnimation* paper : m_paperAniArr) {
        paper->SetActive(IsRare() || paper != m_paperAniArr.back());
        if (paper->IsActiveSelf()) paper->PlayPaperEffectAnimation(delay);
        // Starts the confetti one second apart, at 0, 1 and 2 seconds for a rare dish. A Normal
        // dish leaves the last one off and gets those at 0 and 1.
        delay += kConfettiGapSeconds;
    }
}

void CookEffectPopup::PlayAppearDescGroupAnimation() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Bang);
    // The mark is for a dish that the recipe book does not have in this grade yet.
    if (!m_checkExist) {
        m_newBoxAni->SetActive(true);
        m_newBoxAni->PlayAnimation();
    }
    m_descGroupAni->SetActive(true);
    m_descGroupAni->PlayAppearAnimation(kFadeSeconds);
    m_descGroupAni->SetOnFinishedAnimationCallback({this, &CookEffectPopup::PlayResultEffectSound});
    ShowButtons(true);
}

void CookEffectPopup::PlayResultEffectSound() {
    // Any grade above Normal gets the grander sound, by the same test that adds the extra light
    // and confetti.
    SoundManager::Instance().PlayEffect(IsRare() ? eSoundEffectType::CookPerfect : eSoundEffectType::CookSuccess);
}

void CookEffectPopup::StopConfetti() {
    for (QNPaperAnimation* paper : m_paperAniArr) paper->SetActive(false);
}

void CookEffectPopup::ShowButtons(bool shown) {
    m_btnShare->SetActive(shown);
    m_btnConfirm->SetActive(shown);
}

}  // namespace solvarra
