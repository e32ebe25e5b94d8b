/*
 * Keeps the tutorial's overlay as a constant table with one row for each step, and answers from it
 * what a step shows. A row's message carries a mood, and MakeEmoteScript turns such a mood into
 * the emotes for the cat. The table is fixed at compile time, while a script is built afresh on
 * each call.
 */
#include "screens/tutorial/TutorialSteps.h"

#include <algorithm>

#include "platform/Random.h"

namespace solvarra {
namespace {

using Step = eTutorialType;
using Say = TutorialMessage;
using Point = TutorialFinger;
using enum FingerDirection;
using enum TutorialMood;

// Over the dimmed menu bar, clear of the new dish's picture and name.
constexpr float kAboveTheDish = 610;
// Over the list of dishes, clear of the grade and of the sums that the cat speaks of.
constexpr float kOverTheReportsList = 360;

// These are shared by the first round of business and the ContinueBusiness steps, so moving one
// moves both. Direction and slide are set apart from each other: kAtMenuButton and kAtPayingGuest
// are both Down, yet y goes from -350 to -430 in one and from 250 to 310 in the other.
constexpr Point kAtMenuButton{Down, {0, -350}, {0, -430}};
constexpr Point kAtCallButton{Down, {0, -500}, {0, -580}};
constexpr Point kAtOrder{Right, {-150, 365}, {-220, 365}};
constexpr Point kAtPlate{Right, {-90, 270}, {-150, 270}};
constexpr Point kAtPayingGuest{Down, {170, 250}, {170, 310}};

// The columns are step, delay, message and finger. Empty braces in the last two mean that there is
// none, which differs from a zero: CallCustomer's Say{0} is a message at y 0, while
// ContinueBusiness_CallCustomer has no message at all.
constexpr TutorialStep kSteps[] = {
    {Step::StartGame, 2, {}, Point{Down, {0, -370}, {0, -430}}},
    {Step::GoToSolvarra, 0, Say{-180, eMessageType::Tutorial_ShowBtnSolvarra, JustWoken}, kAtMenuButton},
    {Step::PurchaseFoodMaterial, 0, Say{.y = 70, .mood = Loving}, Point{Up, {-205, -330}, {-205, -410}}},
    {Step::ReturnMyRestaurant, 0, Say{70, eMessageType::Tutorial_ShowBtnGoToMyRestaurant},
     Point{Down, {-217.5, -590}, {-217.5, -530}}},
    {Step::OnClickUICook, 0, Say{-180, eMessageType::Tutorial_ShowBtnUICook}, kAtMenuButton},
    {Step::CookFood_InventoryClick, 0.5F, Say{130}, Point{Down, {-255, -80}, {-255, -160}}},
    {Step::CookFood_StartCooking, 0.2F, Say{130}, Point{Up, {0, -500}, {0, -560}}},
    {Step::CookFood_Result, 0.5F, Say{kAboveTheDish}, Point{Up, {110, -440}, {110, -500}}},
    {Step::CloseUICook, 0, Say{130}, Point{Down, {-217.5, -530}, {-217.5, -590}}},
    {Step::OpenRestaurant, 0, Say{-180, eMessageType::Tutorial_ShowBtnOpenRestaurant, Loving}, kAtMenuButton},
    {Step::CallCustomer, 0, Say{0}, kAtCallButton},
    {Step::EnterCustomer, 0, Say{-180}, {}},
    {Step::FoodOrder, 1, Say{-180}, kAtOrder},
    {Step::StandByEatFood, 0, Say{-180}, {}},
    {Step::CleanSeat, 0, Say{-180}, kAtPlate},
    {Step::FoodPayment, 0, Say{-180}, kAtPayingGuest},
    {Step::FirstProcessComplete, 0, Say{-180}, {}},
    {Step::ContinueBusiness_CallCustomer, 0, {}, kAtCallButton},
    {Step::ContinueBusiness_FoodOrder, 0, {}, kAtOrder},
    {Step::ContinueBusiness_CleanSeat, 0, {}, kAtPlate},
    {Step::ContinueBusiness_FoodPayment, 0, {}, kAtPayingGuest},
    {Step::Report, 8, Say{kOverTheReportsList}, Point{Up, {0, -605}, {0, -665}}},
    {Step::NextDay, 0.5F, Say{-95}, {}},
    {Step::TutorialEnd, 3.5F, Say{0}, {}},
};

}  // namespace

const TutorialStep& GetTutorialStep(eTutorialType type) {
    static constexpr TutorialStep kNothing;
    // Rows are matched by type and not by position, and the first match wins, so a second row for
    // the same type would never be reached.
    const auto* found = std::ranges::find(kSteps, type, &TutorialStep::type);
    // Both results have static storage, so the reference stays valid. The empty record's type is
    // None, not the type that was asked for.
    return found == std::end(kSteps) ? kNothing : *found;
}

std::vector<CharacterMessageData> MakeEmoteScript(TutorialMood mood) {
    using enum eCharacterMessageType;
    if (mood == Loving) return {{HeartAppear, 0.1F, 1}, {HeartTalking, 0.2F, 2, true, 0.2F}, {HeartDisappear, 0.1F, 2}};

    // The two idle emotes are drawn separately, so in one script the blink may get 1.2 and the
    // twitch 1.9.
    const CharacterMessageData blink{EyeBlink, 0.1F, Random::Float(1, 2)};
    const CharacterMessageData twitch{EarMovement, 0.1F, Random::Float(1, 2)};
    if (mood == JustWoken) return {{Yawn, 0.1F, 2}, {WakeUp, 0.1F, 1.5F}, kTalkingEmote, blink, twitch};
    return {blink, kTalkingEmote, twitch};
}

}  // namespace solvarra
