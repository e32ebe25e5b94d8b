/*
 * Shows the cow's card and runs its countdown as a routine. The routine refreshes the cow's gold
 * time when no time is left, then closes the card after a pause.
 */
#include "popups/animals/CowPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "floor/visitors/Animal.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr float kClosePause = 1;

int SecondsLeft() {
    const TimeSpan left = GameManager::Instance().GetFirstCowRemainTime();
    // A time already past comes out negative and is taken as 0.
    return std::max(0, left.Minutes() * kSecondsPerMinute + left.Seconds());
}

}  // namespace

void CowPopup::Show() {
    AnimalPopup::Show();
    Introduce("ShopPopup_Special_Cow", "CowPopup_First_01");
    m_gold->SetText(Format("{0:n0}", Animal::kGold));
    StartRoutine(RefreshRemainTime());
}

void CowPopup::Close() {
    // Stops the countdown first, so that it does not go on writing to a closed card.
    StopAllRoutines();
    AnimalPopup::Close();
}

Routine CowPopup::RefreshRemainTime() {
    // It counts by itself, and looks at the clock again only when it has run out.
    int seconds = SecondsLeft();
    do {
        // Zero gets its second too: from 65 the card shows 01:05 down to 00:00, 66 readings in
        // all.
        for (; seconds >= 0; --seconds) {
            ShowRemainTime(seconds);
            co_await Seconds(1);
        }
        seconds = SecondsLeft();
    } while (seconds > 0);
    GameManager::Instance().RefreshFirstCowGoldTime();
    After(kClosePause, {this, &CowPopup::Close});
}

void CowPopup::ShowRemainTime(int seconds) {
    m_remainTime->SetText(Format("{0:00}:{1:00}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

}  // namespace solvarra
