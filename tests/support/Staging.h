#pragma once

#include <functional>

#include "state/GameManager.h"

namespace solvarra {

/// Puts the game into the state that a test needs, without playing up to it. The screens are not told, so stage a game
/// before they are built, or save it and start again.
namespace Staging {

void SetGold(int gold);
/// Also marks every one-time explanation as given.
void FinishTutorial();
void SetSpecialDay(eSpecialDayType type);

/// The next levels of an upgrade, free of charge, with the stalls, slots and gifts that come with them.
void Buy(eUpgradeType type, int levels = 1);
/// Levels of an upgrade until one of its effects has reached the value: `BuyUntil(Restaurant_Seat, Chair, 4)`.
void BuyUntil(eUpgradeType type, eUpgradeRewardType effect, float value = 1);
void BuyEverything();

/// Units of one dish, material, drink or dessert, whether they fit or not.
void Stock(eFoodItemType item, int count = 1, eFoodGradeType grade = eFoodGradeType::Normal);
/// A record of this total for today, with the grades that it earns; their rewards are still to be taken.
void SetRecord(int totalSales);

/// Makes the game the morning of an ordinary day after the tutorial, changes it by `prepare` and stores it. Start the
/// game again to play that morning.
void SaveMorning(const std::function<void(GameManager&)>& prepare);

}  // namespace Staging

}  // namespace solvarra
