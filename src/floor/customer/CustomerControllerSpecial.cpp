/*
 * Decides which kind of guest comes next: pink cat, rich customer or an ordinary one.
 * CheckSpecialCustomer tries the fixed days first and otherwise rolls, then updates the counter
 * and flag that the roll reads, so one result limits later ones. RollSpecialCustomer itself
 * changes nothing in the controller. The effect methods need the objects that Build creates.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "floor/customer/CustomerController.h"
#include "floor/effects/CustomerDouble.h"
#include "floor/effects/CustomerSparkle.h"
#include "framework/MessageManager.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

using enum eCustomerSpecialType;

// On these days a new player is sure to meet the special guests, once the day is under way.
constexpr std::array kPinkCatDays{5, 12};
constexpr std::array kRichCustomerDays{8, 15};
constexpr int kCallsBeforeIntroduction = 2;
constexpr int kMostRichCustomers = 3;

}  // namespace

eCustomerSpecialType CustomerController::CheckSpecialCustomer() {
    GameManager& game = GameManager::Instance();
    if (!game.IsTutorialFinished()) return None;

    // m_tempCustomerCount has to reach 2 as well; before that, even day 5 falls through to the
    // roll.
    const auto isDue = [&](const auto& days) {
        return m_tempCustomerCount >= kCallsBeforeIntroduction && std::ranges::count(days, game.dayCount()) > 0;
    };
    eCustomerSpecialType type = None;
    if (isDue(kPinkCatDays) && !game.checkPinkCat() && !m_tempPinkCatTutorial) {
        m_tempPinkCatTutorial = true;
        type = PinkCat;
    } else if (isDue(kRichCustomerDays) && m_tempRichCustomerCount == 0) {
        type = RichCustomer;
    } else {
        type = RollSpecialCustomer();
    }

    // Certain and rolled rich guests both count here, so together they stay within the limit of 3.
    if (type == RichCustomer) ++m_tempRichCustomerCount;
    if (type == PinkCat) {
        game.SetCheckPinkCat(true);
        Send(eMessageReceiver::UIMyRestaurant, eMessageType::UIMyRestaurant_SetCowMyCharacterFeverTime);
    }
    return type;
}

eCustomerSpecialType CustomerController::RollSpecialCustomer() const {
    const GameManager& game = GameManager::Instance();
    // Converting NaN or infinity to int is undefined behaviour, so the value is checked before the
    // cast. The cast drops fractions: 0.9 becomes 0, which means no pink cat.
    const bool mayBePink = !game.checkPinkCat() && std::isfinite(game.pinkCatPercent());
    const int pink = mayBePink ? static_cast<int>(game.pinkCatPercent()) : 0;
    const int rich = m_tempRichCustomerCount < kMostRichCustomers ? game.richCustomerPercnet() : 0;
    if (pink >= 1 && rich >= 1) {
        int band = -1;
        // band tells which of the two chances was hit; 0 is the one passed first, the pink cat.
        if (!GameManager::GetRandomPercent(pink, rich, band)) return None;
        return band == 0 ? PinkCat : RichCustomer;
    }
    if (pink >= 1) return GameManager::GetRandomPercent(pink) ? PinkCat : None;
    return rich >= 1 && GameManager::GetRandomPercent(rich) ? RichCustomer : None;
}

void CustomerController::PlayRichCustomerSparkleEffect(Vec2 position) {
    m_sparkleEffect->PlaySparkleAnimation(position);
}

void CustomerController::PlayRichCustomerDoubleAnimation() {
    m_doubleAni->PlayDoubleAnimation();
}

}  // namespace solvarra
