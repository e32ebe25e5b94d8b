/*
 * Brings the real game to a known state for the bench and drives it through its own buttons. The
 * constructor can prepare a save and start again from it; `EnterRestaurant`, `Open` and
 * `CallGuests` then follow in that order, since each acts on the screen that the one before
 * leaves. The waits in `Tap`, `EnterRestaurant` and `Open` end in `Fail` when the game does not
 * get there in time.
 */
#include "bench/StagedGame.h"

#include <cstdio>

#include "engine/core/FatalError.h"
#include "engine/core/Format.h"
#include "state/GameManager.h"
#include "support/Staging.h"

namespace solvarra {

StagedGame::StagedGame(const Prepare& prepare)
    : m_platform(
          DesktopSettings{.dataFolder = m_scratch.Path(), .seed = 7, .systemLanguage = "English", .clock = &m_clock}) {
    m_driver.emplace(m_clock);
    if (!prepare) return;

    // Needs the first driver's game running. The second driver finds what this stored because the
    // scratch folder and the clock outlive both.
    Staging::SaveMorning(prepare);
    m_driver.reset();
    m_driver.emplace(m_clock);
}

StagedGame::~StagedGame() {
    for (const std::string& line : m_driver->Log().TakeLines()) std::fprintf(stderr, "%s\n", line.c_str());
}

void StagedGame::Tap(std::string_view name) {
    if (!m_driver->TapWhenReady(name, kPatience)) Fail(name);
}

void StagedGame::EnterRestaurant() {
    constexpr float kButtonsSlideIn = 0.6F;
    Tap("BtnStart");
    WaitUntil([&] { return m_driver->Find("MyRestaurantGroup") != nullptr; }, "the restaurant");
    m_driver->Wait(kButtonsSlideIn);
}

void StagedGame::Open() {
    Tap("BtnOpenRestaurant");
    WaitUntil(
        [&] {
            // Tapped at each check, since the question may take some steps to appear; a tap that
            // finds no button does nothing.
            m_driver->Tap("BtnConfirm");
            return GameManager::Instance().gameStatusType() == eGameStatusType::OpenRestaurant;
        },
        "the opening");
}

void StagedGame::CallGuests(float seconds) {
    for (int steps = static_cast<int>(seconds * Time::kStepsPerSecond); steps > 0; --steps) {
        // A tap steps the game itself. Without the step in its absence, time would stand still and
        // the button could not come back.
        if (!m_driver->Tap("BtnCall")) m_driver->Step();
    }
}

void StagedGame::Fail(std::string_view what) {
    throw FatalError(Format("the game did not reach {0}", what));
}

void StageLateGame(GameManager& game) {
    constexpr int kDays = 120;
    constexpr int kUnitsOfEachDish = 4;
    Staging::FinishTutorial();
    Staging::BuyEverything();
    Staging::SetGold(1234567);
    Staging::SetRecord(9999);
    game.restaurantData().AddDayCount(kDays);
    game.AddQuestCount(eQuestType::CookFood, 99);
    // Dishes count from 1, so the last one equals the count.
    for (int dish = 1; dish <= game.GetItemXMLDataListCount(eFoodCategoryType::Food); ++dish) {
        game.AddFoodRecipeBook(eFoodItemType{dish}, eFoodGradeType::SuperRare);
        for (int unit = 0; unit < kUnitsOfEachDish; ++unit) {
            game.AddFood(eFoodCategoryType::Food, eFoodGradeType::Normal, dish);
        }
    }
    game.restaurantData().SetCheckAlreadyInvite_Solvarra(true);
    game.restaurantData().SetCheckAlreadyInvite_Cook(true);
    game.SetCheckTutorial_DrinkFurniture();
    game.SetCheckTutorial_DessertFurniture();
}

}  // namespace solvarra
