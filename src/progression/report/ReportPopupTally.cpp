/*
 * Plays the report's tally as four routines, each starting the next: the count rows, the takings,
 * the x2 and x4 rows, and the awards. Rows are revealed and popped in step with sounds, while
 * ScrollUp makes room for the lines to come. The waits are what keep captions, figures and scrolls
 * from overlapping, so a changed duration must be checked against the wait that follows it. The
 * buttons appear only when the last routine ends.
 */
#include <algorithm>

#include "engine/core/Format.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Flipbook.h"
#include "popups/effects/UseGoldEffectPopup.h"
#include "progression/report/ReportPopup.h"
#include "progression/report/ReportRows.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

// The tally's rhythm, in seconds.
constexpr float kBeat = 0.2F;
constexpr float kLongBeat = 0.5F;
constexpr float kQuickTyping = 0.3F;

void Play(eSoundEffectType sound) {
    SoundManager::Instance().PlayEffect(sound);
}

void Place(Component& piece, Vec2 position) {
    piece.GetNode().SetLocalPosition(position);
}

void Award(QNScaleAnimation& badge) {
    badge.SetActive(true);
    badge.PlayAnimation();
}

void Throw(QNPaperAnimation& confetti) {
    confetti.SetActive(true);
    confetti.PlayPaperEffectAnimation();
}

// The light is decoration: if its popup cannot be shown, the caller still waits out the flight and
// the new grade appears as usual.
void FlyBlueLight(Vec2 from, Vec2 to) {
    auto* light = PopupManager::Instance().Show<UseGoldEffectPopup>();
    if (!light) return;
    light->PlayUseGoldEffectAnimation(from, to);
    light->ChangeLightImage(UseGoldEffectPopup::eLightColorType::Blue);
    light->ChangeSparkleImage(UseGoldEffectPopup::eSparkleColorType::Blue);
}

}  // namespace

Routine ReportPopup::PlayAppearAnimation() {
    // The pictures of a row come ever faster.
    constexpr float kFirstPause = 0.1F;
    constexpr float kPauseStep = 0.01F;

    co_await NextFrame();
    for (ReportCountRow* row : m_countRows) {
        row->Reveal();
        co_await Seconds(kBeat);
        // Starts afresh for each row. The pauses run 0.1, 0.09, 0.08 and so on down to 0.01 s,
        // where they stay however many slots follow.
        float pauseTime = kFirstPause;
        for (int i = 0; i < row->SlotCount(); ++i) {
            Play(eSoundEffectType::Tap);
            // The tap sounds before this test, so an empty row is still heard once. With 3 dishes
            // and more slots than that, there are 4 taps and 3 pictures.
            if (i >= row->count()) break;
            row->ShowSlot(i);
            co_await Seconds(pauseTime);
            pauseTime = std::max(pauseTime - kPauseStep, kPauseStep);
        }
        row->ShowMoreIcon();
        co_await Seconds(kBeat);
        row->PopFigure();
        co_await Seconds(kBeat);
    }
    StartRoutine(TallyTakings());
}

Routine ReportPopup::TallyTakings() {
    constexpr float kRoomForResult = 80;

    m_line01->SetActive(true);
    co_await Seconds(kBeat);
    for (ReportRow* row : std::array{m_foodSale, m_foodTip}) {
        row->Reveal();
        co_await Seconds(kBeat);
        Play(eSoundEffectType::Tap);
        row->PopFigure();
        co_await Seconds(kBeat);
    }
    m_line02->SetActive(true);
    co_await Seconds(kBeat);

    Play(eSoundEffectType::Tap);
    // Type reveals the row itself, so no Reveal comes first. The wait after it equals the typing
    // time, and the figure lands once the caption is complete.
    m_target->Type(kLongBeat);
    co_await Seconds(kLongBeat);
    Play(eSoundEffectType::Tap);
    m_target->PopFigure();
    co_await Seconds(kBeat);
    ScrollUp(kRoomForResult);
    co_await Seconds(kBeat);

    Play(eSoundEffectType::Tap);
    m_resultSales->Type(kLongBeat);
    co_await Seconds(kLongBeat);
    Play(eSoundEffectType::Bang);
    m_resultSales->PopFigure();
    co_await Seconds(kLongBeat);

    Play(eSoundEffectType::ReportPopup_Result);
    const bool isKorean = LocalizeManager::Instance().currLanguage() == eLanguageType::Korean;
    // Only the place is set here; the sticker stays hidden until Celebrate awards it. Its x
    // depends on the language, 0 for Korean and 40 for the others.
    Place(*m_targetSuccessGroupAni, {isKorean ? 0.0F : 40.0F, -250});
    ui::PlayBurst(*m_resultSalesEffectAni);
    // The sparkles sit by the newest figure. MultiplyTakings moves them on to -480 and then -570
    // without starting them again.
    Place(*m_sparkleAni, {210, -330});
    m_sparkleAni->SetActive(true);
    m_sparkleAni->PlaySparkleAnimation();
    co_await Seconds(kBeat);
    StartRoutine(MultiplyTakings());
}

Routine ReportPopup::MultiplyTakings() {
    constexpr float kRoomForRow = 100;

    ScrollUp(kRoomForRow);
    co_await Seconds(kBeat);
    Play(eSoundEffectType::Tap);
    m_resultSales->FadeOut();
    // Typing takes 0.3 s of the 0.5 s wait, which leaves a short hush before the figure lands.
    m_doubleSales->Type(kQuickTyping);
    co_await Seconds(kLongBeat);
    Play(eSoundEffectType::Bang02);
    m_doubleSales->PopFigure();
    Place(*m_sparkleAni, {210, -480});
    co_await Seconds(kLongBeat);

    Play(eSoundEffectType::ReportPopup_Double);
    Play(eSoundEffectType::Bang);
    ScrollUp(kRoomForRow);
    m_doubleSales->FadeOut();
    m_quadrupleSales->Type(kQuickTyping);
    co_await Seconds(kLongBeat);
    Play(eSoundEffectType::ReportPopup_Quadruple);
    m_quadrupleSales->PopFigure();
    m_payoutSceneAni->SetActive(true);
    m_payoutSceneAni->PlayScaleAnimation(0, 1, kLongBeat);
    m_characterAni->PlaySpriteAnimation();
    Place(*m_sparkleAni, {210, -570});
    // Started without a wait, so the awards begin while the payout scene is still growing to full
    // size.
    StartRoutine(Celebrate());
}

Routine ReportPopup::Celebrate() {
    constexpr Vec2 kTargetOnScreen{200, -65};
    constexpr float kFlightSeconds = 1;

    // A record must beat the old total: 50,000 against 50,000 earns nothing, 50,001 does. A day
    // without gold earns no record either.
    if (m_gold > 0 && m_totalSalesValue > m_prevHighTotalSalesValue) {
        co_await Seconds(kLongBeat);
        Award(*m_highScoreGroupAni);
        co_await Seconds(kLongBeat);
        Play(eSoundEffectType::ReportPopup_HighScore);
        Throw(*m_paperAni01);
    }

    // However many grades the day has climbed, one step goes straight to the last of them.
    eRestaurantGradeType grade{};
    int currTargetValue = 0;
    int nextTargetValue = 0;
    // The last grade is tested first, so the lookup is skipped when there is nothing left to climb
    // to. The three variables are read only inside this branch, after the call has filled them.
    if (!m_checkLastRestaurantGrade && CheckRestaurantGradeUpgrade(grade, currTargetValue, nextTargetValue)) {
        co_await Seconds(kBeat);
        Award(*m_targetSuccessGroupAni);
        co_await Seconds(kBeat);
        ui::PlayBurst(*m_targetSuccessEffectAni);
        co_await Seconds(kBeat);
        m_target->SetFigure(Format("{0:n0}", currTargetValue));
        ui::PlayBurst(*m_targetEffectAni);
        co_await Seconds(kLongBeat);
        FlyBlueLight(kTargetOnScreen, kToTitlePos);
        // The title keeps the old grade until the light has had time to arrive, then changes under
        // the glow.
        co_await Seconds(kFlightSeconds);
        m_lightAni->SetActive(true);
        m_lightAni->PlayLightEffectAnimation();
        m_titleScaleAni->PlayAnimation();
        ShowGrade(grade);
        co_await Seconds(kLongBeat);
        // Brings the popup's own state in line with the grade now on the title.
        m_targetValue = nextTargetValue;
        m_prevRestaurantGradeType = grade;
        Throw(*m_paperAni02);
    }
    // Stands outside both awards, so Confirm appears on a plain day too. Until this point the
    // report offers no button to tap.
    ShowButtons();
}

// Moves on from wherever the content stands now, over one kBeat. A scroll begun before the last
// one ended would start short and lose part of the distance, so callers leave at least a kBeat
// between two.
void ReportPopup::ScrollUp(float distance) {
    const Vec2 from = m_contentMoveAni->GetNode().LocalPosition();
    m_contentMoveAni->Init(from, {0, from.y + distance}, kBeat);
    m_contentMoveAni->PlayAnimation();
}

// Finds the grade for the total saved by Init and fills all three outputs, even when it returns
// false. The comparison relies on the enum listing grades from lowest to highest. A climb of two
// grades at once returns true, with the next target taken from the higher grade.
bool ReportPopup::CheckRestaurantGradeUpgrade(eRestaurantGradeType& currentRestaurantGradeType, int& currTargetValue,
                                              int& nextTargetValue) const {
    const GameManager& game = GameManager::Instance();
    currentRestaurantGradeType = game.GetRestaurantGradeType(m_totalSalesValue);
    currTargetValue = game.GetNextAchievmentCount(m_prevRestaurantGradeType);
    nextTargetValue = game.GetNextAchievmentCount(currentRestaurantGradeType);
    return m_prevRestaurantGradeType < currentRestaurantGradeType;
}

}  // namespace solvarra
