/*
 * Holds the rules and effects of buying an upgrade, apart from the popup that sells it. Obstacle
 * is asked first, Buy then changes and saves the game's state, and TellRoom updates a count on the
 * open screen. TellScreens comes later, after the stamp, and its result tells the popup whether a
 * screen is now showing the upgrade, in which case the popup closes. Everything works on
 * GameManager's state and reaches the screens through messages.
 */
#include "progression/upgrade/UpgradePurchase.h"

#include <algorithm>

#include "framework/MessageManager.h"
#include "state/GameManager.h"

namespace solvarra::UpgradePurchase {
namespace {

using Effect = eUpgradeRewardType;
using Message = eMessageType;

/// How many decorations fit into the restaurant before it is expanded.
constexpr int kDecorationsBeforeExpansion = 5;

bool IsShowing(eUIType screen) {
    return GameManager::Instance().currentUIType() == screen;
}

bool AddsSlot(Effect effect) {
    // This is a range test, so it relies on the slot effects standing together in the enum. An
    // effect inserted between the two ends would count as a slot too.
    return effect >= Effect::IncreaseSlotOfItem && effect <= Effect::IncreaseSlotOfDessert;
}

// The black cat's effects are opening and two kinds of slot, and each one refreshes the matching
// free food. Other effects change nothing here.
void RollGift(Effect effect) {
    BlackCatData& gifts = GameManager::Instance().blackCatData();
    if (effect == Effect::OpenMarket) gifts.RefreshFreeFoodData_FoodMaterial();
    if (effect == Effect::IncreaseSlotOfDrink) gifts.RefreshFreeFoodData_Drink();
    if (effect == Effect::IncreaseSlotOfDessert) gifts.RefreshFreeFoodData_Dessert();
}

void StockStall(eUpgradeType type, Effect effect) {
    GameManager& game = GameManager::Instance();
    const int seq = ConvertUpgradeTypeToShopkeeperSeq(type);
    // Opening adds the shopkeeper, and a new slot refreshes the goods of a shopkeeper that is
    // already there. The lookup may find none, and then nothing is refreshed.
    if (effect == Effect::OpenMarket) game.AddShopkeeper(seq, type);
    if (!AddsSlot(effect)) return;
    if (ShopkeeperData* stall = game.GetShopkeeperData(seq)) stall->RefreshData_NewItem();
}

bool TellFloor(const UpgradeData& bought) {
    struct Piece {
        Effect effect;
        Message purchase;
        Message refresh;
    };
    constexpr Piece kPieces[] = {
        {Effect::TipPercent, Message::UIMyRestaurant_PurchaseFurniture, Message::UIMyRestaurant_RefreshFurniture},
        {Effect::Chair, Message::UIMyRestaurant_PurchaseChair, Message::UIMyRestaurant_RefreshChair},
        {Effect::WaitingLine, Message::UIMyRestaurant_PurchaseWaitingLine, Message::UIMyRestaurant_RefreshWaitingLine},
        {Effect::FanCustomer, Message::UIMyRestaurant_PurchaseFanCustomer, Message::UIMyRestaurant_RefreshFanCustomer},
    };
    for (const Piece& piece : kPieces) {
        if (piece.effect != bought.rewardType()) continue;
        // With the restaurant on screen, the purchase message names the upgrade, and true makes
        // the popup close. Otherwise a plain refresh is sent, and false lets the popup carry on
        // with its card.
        if (IsShowing(eUIType::MyRestaurant)) {
            Send(eMessageReceiver::UIMyRestaurant, piece.purchase, ToInt(bought.itemType()));
            return true;
        }
        Send(eMessageReceiver::UIMyRestaurant, piece.refresh);
    }
    return false;
}

bool TellMarket(const UpgradeData& bought) {
    if (!IsShowing(eUIType::Solvarra)) return false;
    const bool isBlackCat = bought.itemType() == eUpgradeType::Market_BlackCat;
    const int seq = ConvertUpgradeTypeToShopkeeperSeq(bought.itemType());
    if (AddsSlot(bought.rewardType())) {
        // A stall's value counts its slots; the black cat's names the new one.
        const int slot = std::max(0, static_cast<int>(bought.rewardValue()) - (isBlackCat ? 0 : 1));
        // The slot is an index from zero for a stall: a value of 4 gives slot 3, and a value of 0
        // is held at 0. For the black cat, a value of 4 stays 4.
        Send(eMessageReceiver::UISolvarra, Message::UISolvarra_ShopkeeperEnableItem, seq, slot,
             ToInt(bought.rewardType()));
    } else if (bought.rewardType() != Effect::OpenMarket) {
        return false;
    } else if (isBlackCat) {
        Send(eMessageReceiver::UISolvarra, Message::UISolvarra_AppearBlackCat);
    } else {
        Send(eMessageReceiver::UISolvarra, Message::UISolvarra_AddShopkeeperAnimaion, seq);
    }
    return true;
}

}  // namespace

// Returns the key of the text that explains the refusal, or an empty view if nothing stands in the
// way. The views point to literals, so they stay valid.
std::string_view Obstacle(eUpgradeType type) {
    const GameManager& game = GameManager::Instance();
    // A new fan needs a free place in the waiting line: two fans and two places are refused, one
    // fan and two places are not. The next level's data is used without a null test, so the
    // upgrade must not be finished, which OnClickPurchase sees to.
    if (type == eUpgradeType::Restaurant_Promote && game.fanCustomerCount() >= game.waitingLineCount() &&
        game.GetUpgradeXMLData(type, game.GetUpgradeNextSeq(type))->rewardType() == Effect::FanCustomer) {
        return "Alert_RequireAddWaitingLine";
    }
    // With five decorations and no expansion, the sixth has to wait.
    if (type == eUpgradeType::Restaurant_Decoration && game.furnitureCount() == kDecorationsBeforeExpansion &&
        game.expensionCount() == 0) {
        return "Alert_RequireExpension";
    }
    return {};
}

// Takes the price as given and does not check the gold, so the caller must have done so.
const UpgradeData& Buy(eUpgradeType type, int price) {
    GameManager& game = GameManager::Instance();
    game.MinusGold(price);
    game.reportData().AddUseGoldAtUpgrade(game.dayCount(), price);
    game.reportData().AddUpgradeCount();
    game.AddUpgrade(type, true);
    game.RefreshUpgradeData();

    // The lookup without a seq gives the level just bought, so it has to follow AddUpgrade.
    const UpgradeData& bought = *game.GetUpgradeXMLData(type);
    if (type == eUpgradeType::Market_BlackCat) {
        RollGift(bought.rewardType());
    } else if (UpgradeGroupOf(type) == eUpgradeType::Market) {
        StockStall(type, bought.rewardType());
    }
    // Saving comes last, so that the gold, the upgrade and the stall's goods are stored together.
    game.SaveData_ToLocal();
    return bought;
}

void TellRoom(eUpgradeType type) {
    struct Counter {
        eUpgradeType type;
        eUIType screen;
        eMessageReceiver receiver;
        Message message;
    };
    using enum eUpgradeType;
    constexpr Counter kCounters[] = {
        {Restaurant_FoodMaterialInventory, eUIType::Solvarra, eMessageReceiver::UIMenu,
         Message::UIMenu_RefreshFoodMaterialCount},
        {Restaurant_FoodInventory, eUIType::Cook, eMessageReceiver::UICook, Message::UICook_RefreshFoodCount},
        {Restaurant_DrinkInventory, eUIType::Solvarra, eMessageReceiver::UIMenu, Message::UIMenu_RefreshDrinkCount},
        {Restaurant_DessertInventory, eUIType::Solvarra, eMessageReceiver::UIMenu, Message::UIMenu_RefreshDessertCount},
    };
    for (const Counter& counter : kCounters) {
        // A count is refreshed just when its screen is open.
        if (counter.type == type && IsShowing(counter.screen)) Send(counter.receiver, counter.message);
    }
}

bool TellScreens(const UpgradeData& bought) {
    // Market upgrades are settled here, whatever TellMarket answers. An expansion is announced
    // from any screen, while a countertop slot needs the kitchen to be open; if it is not,
    // TellFloor finds no match and returns false.
    if (UpgradeGroupOf(bought.itemType()) == eUpgradeType::Market) return TellMarket(bought);
    if (bought.rewardType() == Effect::Expension) {
        Send(eMessageReceiver::GameMain, Message::GameMain_PlayMyRestaurantExpension);
        return true;
    }
    if (bought.rewardType() == Effect::CounterTopSlotUp && IsShowing(eUIType::Cook)) {
        Send(eMessageReceiver::UICook, Message::UICook_AddCountertop, ToInt(bought.itemType()));
        return true;
    }
    return TellFloor(bought);
}

// The numbers are the keys under which StockStall adds and finds shopkeepers, so they must stay
// the same: Market_Dessert, for one, gives 2. Types without a case share 0.
int ConvertUpgradeTypeToShopkeeperSeq(eUpgradeType type) {
    switch (type) {
        case eUpgradeType::Market_Drink: return 1;
        case eUpgradeType::Market_Dessert: return 2;
        case eUpgradeType::Market_Special: return 3;
        case eUpgradeType::Market_BlackCat: return 4;
        default: return 0;
    }
}

}  // namespace solvarra::UpgradePurchase
