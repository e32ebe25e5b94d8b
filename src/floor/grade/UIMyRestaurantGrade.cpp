/*
 * Lays out the earned stars and plays the scene that adds new ones. The number of pooled items in
 * use is the number of stars on show, and the scene adds the difference to the earned count.
 * Control passes along a chain of callbacks: old stars slide aside, the spotlight closes in, stars
 * pop in one by one, the light plays over the last, and the next day is requested.
 */
#include "floor/grade/UIMyRestaurantGrade.h"

#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "platform/Random.h"
#include "popups/effects/ConcentrationPopup.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr int kMaxStars = 7;
constexpr int kStarPitch = 60;
constexpr Vec2 kSpotlightOffset{0, 25};
/// How much wider the spotlight is drawn for each further star of a first row.
constexpr int kSpotlightStretch = 1000;
constexpr float kStarInterval = 0.5F;
constexpr float kNextDayDelay = 1;

int StarCount() {
    return GameManager::Instance().GetRestaurantGradeComleteCount();
}

void GoToNextDay() {
    Send(eMessageReceiver::GameMain, eMessageType::GameMain_GoToNextDay);
}

}  // namespace

Vec2 UIMyRestaurantGrade::GetPosition(int seq, int count) {
    if (seq < 0 || seq >= count || count > kMaxStars) return {};
    // Centres the row on x 0: three stars hang at -60, 0 and 60, two at -30 and 30.
    return {kStarPitch * seq - kStarPitch / 2 * (count - 1), 0};
}

void UIMyRestaurantGrade::Init() {
    m_items.ReturnAll();
    const int count = StarCount();
    // The random delay keeps the stars from twinkling in step.
    for (int seq = 0; seq < count; ++seq) GetItem().Init(GetPosition(seq, count), Random::Float(0, 1));
    m_lightAni->SetActive(false);
}

UIMyRestaurantGradeItem& UIMyRestaurantGrade::GetItem() {
    return m_items.Take(*m_row, Format("RestaurantGradeItem{0:00}", m_items.Count()));
}

void UIMyRestaurantGrade::PlayAppearRestaurantGradeAnimation() {
    const int count = StarCount();
    // Without a missing star the routine below would have no last star to start the light, and the
    // next day would never be asked for.
    if (m_items.Count() >= count) {
        GoToNextDay();
        return;
    }
    if (m_items.Count() == 0) {
        ShowSpotlight();
        return;
    }
    // Going from two stars to three, the old ones slide from -30 and 30 to -60 and 0, which frees
    // 60. Only the first carries the callback, so the spotlight starts once.
    for (int seq = 0; UIMyRestaurantGradeItem * star : m_items.Used()) {
        star->PlayMoveAnimation(GetPosition(seq, count),
                                seq == 0 ? Action(this, &UIMyRestaurantGrade::ShowSpotlight) : nullptr);
        ++seq;
    }
}

void UIMyRestaurantGrade::ShowSpotlight() {
    const Action addStars{this, [this] { StartRoutine(PlayAppearGradeStar()); }};
    m_concentrationPopup = PopupManager::Instance().Show<ConcentrationPopup>();
    // Without the popup the stars are still added, so the day can go on.
    if (!m_concentrationPopup) {
        addStars();
        return;
    }
    const int count = StarCount();
    if (m_items.Count() > 0) {
        m_concentrationPopup->PlayConcentrationAnimation(GetPosition(count - 1, count) + kSpotlightOffset, {},
                                                         addStars);
    } else {
        // An empty row gets a spotlight on its centre, widened for the whole row: by 0 for one
        // star, by 2000 for three.
        m_concentrationPopup->PlayConcentrationAnimation(kSpotlightOffset, {kSpotlightStretch * (count - 1), 0},
                                                         addStars);
    }
}

Routine UIMyRestaurantGrade::PlayAppearGradeStar() {
    const int count = StarCount();
    // The count in use is read once, before GetItem raises it.
    for (int seq = m_items.Count(); seq < count; ++seq) {
        co_await Seconds(kStarInterval);
        const Vec2 position = GetPosition(seq, count);
        UIMyRestaurantGradeItem& star = GetItem();
        star.Init(position, 0);
        star.PlayAppearAnimation(seq == count - 1 ? Action(this, &UIMyRestaurantGrade::PlayLight) : nullptr);
        // The light follows each new star, so it is over the last one when PlayLight shows it.
        m_lightAni->GetNode().SetLocalPosition(position);
    }
}

void UIMyRestaurantGrade::PlayLight() {
    m_lightAni->SetActive(true);
    m_lightAni->PlaySpriteAnimation();
    m_lightAni->SetOnFinishedAnimationCallback({this, &UIMyRestaurantGrade::OnFinishedLight});
}

void UIMyRestaurantGrade::OnFinishedLight() {
    m_lightAni->SetActive(false);
    if (m_concentrationPopup) m_concentrationPopup->PlayDisappearAnimation();
    QNTimerController::Instance().PlayTimerAnimation(kNextDayDelay, {this, &GoToNextDay});
}

}  // namespace solvarra
