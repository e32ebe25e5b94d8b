/*
 * Shows the day's news as a month calendar with a cat that speaks a tip or a special day's
 * greeting. Show resets the popup and locks its buttons, and Init, which has to follow it, fills
 * the calendar and starts the cat's entrance. When the entrance finishes,
 * OnFinishedAppearCharacter unlocks the buttons and starts the speech, with confetti and lights on
 * special days. m_specialDayType, set in Init, carries the choice between the two endings, and
 * m_checkBtnBackground keeps Close from acting before that point.
 */
#include "screens/news/TodayNewsPopup.h"

#include "engine/core/Format.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "platform/DateTime.h"
#include "platform/Random.h"
#include "popups/social/ScreenShotPopup.h"
#include "screens/news/TodayNewsPopupItem.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kFadeSeconds = 0.2F;
constexpr float kNoteSeconds = 1;
constexpr float kSecondsPerLetter = 0.05F;
constexpr float kSparklePause = 0.5F;
constexpr float kSecondConfettiDelay = 1;

/// The column of the month's first day; Monday's is 0.
int FirstColumn(const DayTimeData& calendar) {
    constexpr int kDaysInWeek = 7;
    const auto first = DateTime::From({.year = calendar.year(), .month = ToInt(calendar.month())});
    // Adding 6 modulo 7 shifts a week that starts on Sunday as 0 to one that starts on Monday:
    // Wednesday, 3, gives 9 % 7 = 2, and Sunday gives 6. An invalid date falls back to column 0.
    return first ? (first->DayOfWeek() + kDaysInWeek - 1) % kDaysInWeek : 0;
}

std::string_view SeasonIcon(eSeasonType season) {
    switch (season) {
        case eSeasonType::Spring: return "IconSpring";
        case eSeasonType::Summer: return "IconSummer";
        case eSeasonType::Fall: return "IconAutumn";
        default: return "IconWinter";
    }
}

std::string RandomTip() {
    const int tip = Random::Int(1, TodayNewsPopup::kTipCount + 1);
    // The number is padded to two digits to match the text keys, so tip 7 looks up Tip07.
    return Format("{0}\n{1}", Localize("Tip"), Localize(Format("Tip{0:00}", tip)));
}

void FadeIn(QNCanvasGroupAnimation& group) {
    group.SetActive(true);
    group.PlayAppearAnimation(kFadeSeconds);
}

void ShowAndPlay(QNSpriteAnimation& frames) {
    frames.SetActive(true);
    frames.PlaySpriteAnimation();
}

}  // namespace

void TodayNewsPopup::Awake() {
    m_btnShare->SetOnClick({this, &TodayNewsPopup::OnClickShare});
    m_btnClose->SetOnClick({this, &TodayNewsPopup::Close});
}

void TodayNewsPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_checkBtnBackground = false;
    // Stops the special-day animations of an earlier showing. Init restarts them if needed, so
    // calling Show after Init would cancel them.
    m_titleBoxAni->StopAnimation();
    m_todayBoxImgAni->StopAnimation();
    m_alertBoxAni->SetActive(false);
    m_btnShare->SetInteractable(false);
    m_btnShareAni->Init(0);
    m_btnClose->SetInteractable(false);
    m_btnCloseAni->Init(0);
}

void TodayNewsPopup::Close() {
    // Reads and clears the flag in one step, so Close does nothing before the cat has appeared and
    // a second call does nothing either.
    if (!std::exchange(m_checkBtnBackground, false)) return;
    SoundManager::Instance().PlayEffect_Button();
    // The speech may still be running; its own callback would stop the sound only at the end of
    // the text.
    SoundManager::Instance().StopEffect_Talk();
    m_lightAni->StopLightEffectAnimation();
    m_characterStandByAni->StopSpriteAnimation();
    m_characterHeartAni->StopSpriteAnimation();
    m_sparkleAni->StopSparkleAnimation();
    m_paperAni01->StopPaperEffectAnimation();
    m_paperAni02->StopPaperEffectAnimation();
    PopupBase::Close();
}

void TodayNewsPopup::Init() {
    const DayTimeData& calendar = GameManager::Instance().dayTimeData();
    InitDay();
    // The marker is placed from the calendar's weekday and week, each reduced by 1 to count cells
    // from zero: weekday 3 in week 2 becomes 2 and 1.
    m_todayBoxImgAni->GetNode().SetLocalPosition(
        CellPosition(ToInt(calendar.dayOfWeek()) - 1, ToInt(calendar.week()) - 1));

    m_specialDayType = calendar.GetSpecialDayType();
    const bool isSpecial = m_specialDayType != eSpecialDayType::None;
    m_title->SetText(isSpecial ? DayTimeData::GetSpecialDayTypeName(m_specialDayType) : Localize("TodayNews"));
    if (isSpecial) {
        m_titleBoxAni->PlayAnimation();
        m_todayBoxImgAni->PlayAnimation();
    }

    DressDialogBox(isSpecial);
    // Clears leftovers of an earlier showing. The entrance animation isn't among the hidden parts
    // because it is started right after.
    HideCatAndEffects();
    ShowAndPlay(*m_characterAppearAni);
    m_characterAppearAni->SetOnFinishedAnimationCallback({this, &TodayNewsPopup::OnFinishedAppearCharacter});
}

void TodayNewsPopup::OnClickShare() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Camera);
    if (auto* popup = PopupManager::Instance().Show<ScreenShotPopup>()) popup->Init();
}

void TodayNewsPopup::InitDay() {
    GameManager& game = GameManager::Instance();
    const DayTimeData& calendar = game.dayTimeData();
    // The text found for the month is itself a pattern, which the outer Format fills with the
    // year.
    m_month->SetText(Format(Localize(Format("TodayNews_{0}", calendar.month())), calendar.year()));
    m_seasonImg->SetSprite(game.GetSprite(SeasonIcon(calendar.season()), "Icon"));

    const int firstColumn = FirstColumn(calendar);
    int seq = 0;
    for (TodayNewsPopupItem* item : m_itemArr) {
        // With the first day in column 2, cell 0 gives day -1 and cell 2 gives day 1. Cells before
        // day 1 or past the month's length are hidden and not initialised, but still counted in
        // seq.
        const int day = seq - firstColumn + 1;
        item->SetActive(day >= 1 && day <= calendar.GetTotalDay());
        if (item->IsActiveSelf()) {
            item->Init(seq, day, {this, &TodayNewsPopup::OnClickDay});
            // Days already past lose their outline, while today and later days keep it.
            if (day < calendar.day()) item->DisableOutline();
        }
        ++seq;
    }
}

// Hides the name of a special day still to come: on day 12, tapping a special day 20 shows
// question marks, while one on day 12 or earlier shows its name.
void TodayNewsPopup::OnClickDay(int /*seq*/, int day, eSpecialDayType type) {
    const bool isSurprise = type != eSpecialDayType::None && day > GameManager::Instance().dayTimeData().day();
    ShowAlertBox(isSurprise ? "???" : DayTimeData::GetSpecialDayTypeName(type));
}

void TodayNewsPopup::ShowAlertBox(std::string_view text) {
    m_alertText->SetText(text);
    // A tap while the note is up only swaps the text and does not extend its time: a tap after 0.6
    // seconds leaves about 0.4 before the fade-out starts.
    if (m_alertBoxAni->IsActiveSelf()) return;
    // Removes the callback HideAlertBox left behind, which would otherwise switch the note off as
    // soon as this fade-in ended.
    m_alertBoxAni->SetOnFinishedAnimationCallback(nullptr);
    FadeIn(*m_alertBoxAni);
    After(kNoteSeconds, {this, &TodayNewsPopup::HideAlertBox});
}

void TodayNewsPopup::HideAlertBox() {
    m_alertBoxAni->PlayDisappearAnimation(kFadeSeconds);
    // Deactivating at the end of the fade is what lets the next tap show a fresh note, since
    // ShowAlertBox tests for an active box.
    m_alertBoxAni->SetOnFinishedAnimationCallback({this, [this] { m_alertBoxAni->SetActive(false); }});
}

void TodayNewsPopup::OnFinishedAppearCharacter() {
    // From here on Close takes effect; the buttons are unlocked in the same step.
    m_checkBtnBackground = true;
    m_btnShare->SetInteractable(true);
    FadeIn(*m_btnShareAni);
    m_btnClose->SetInteractable(true);
    FadeIn(*m_btnCloseAni);
    m_characterAppearAni->SetActive(false);

    if (m_specialDayType == eSpecialDayType::None) {
        ShowAndPlay(*m_characterHeartAni);
        Say(RandomTip());
    } else {
        ShowAndPlay(*m_characterStandByAni);
        Say(Localize(Format("SpecialDay_{0}", m_specialDayType)));
        Celebrate();
    }
}

void TodayNewsPopup::Say(std::string_view text) {
    FadeIn(*m_dialogBoxAni);
    const std::string coloured = GameManager::ConvertTextToColor(text);
    // Letters are counted on the parsed text instead of the coloured string, so the time follows
    // the parsed length: 40 letters take 2 seconds. With no letters the talking sound is never
    // started.
    const std::size_t letters = ParseText(coloured, true).size();
    if (letters > 0) SoundManager::Instance().StartEffect_Talk();
    m_dialogTextAni->PlayTextAnimation(coloured, static_cast<float>(letters) * kSecondsPerLetter);
    m_dialogTextAni->SetOnFinishedCallback({this, [] { SoundManager::Instance().StopEffect_Talk(); }});
}

// Each part is activated before it plays because HideCatAndEffects switched it off. Effects
// started here are stopped in Close, so a new one needs adding in all three places.
void TodayNewsPopup::Celebrate() {
    m_lightAni->SetActive(true);
    m_lightAni->PlayLightEffectAnimation();
    m_sparkleAni->SetActive(true);
    m_sparkleAni->Init(kSparklePause, 0);
    m_sparkleAni->PlaySparkleAnimation();
    m_paperAni01->SetActive(true);
    m_paperAni01->PlayPaperEffectAnimation();
    m_paperAni02->SetActive(true);
    m_paperAni02->PlayPaperEffectAnimation(kSecondConfettiDelay);
}

void TodayNewsPopup::HideCatAndEffects() {
    const std::initializer_list<Component*> parts{m_lightAni,   m_dialogBoxAni,        m_sparkleAni,       m_paperAni01,
                                                  m_paperAni02, m_characterStandByAni, m_characterHeartAni};
    for (Component* part : parts) part->SetActive(false);
}

}  // namespace solvarra
