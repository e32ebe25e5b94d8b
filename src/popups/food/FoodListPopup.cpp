/*
 * Lists the stocked dishes on shelves, followed by the free places and, while the stock can still
 * grow, a place that sells more room. The list is rebuilt from the game's state on each showing,
 * and passed on as the callback of the upgrade. Tapping a dish opens its information card.
 */
#include "popups/food/FoodListPopup.h"

#include "engine/core/Format.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "popups/food/FoodInformationPopup.h"
#include "popups/food/FoodListPopupItem.h"
#include "popups/food/StockShelves.h"
#include "popups/food/StockUpgrades.h"
#include "state/GameManager.h"

namespace solvarra {

void FoodListPopup::Show() {
    TapToClosePopup::Show();
    RefreshItemList();
}

void FoodListPopup::RefreshItemList() {
    const GameManager& game = GameManager::Instance();
    const int count = game.GetInventoryCount_Food();
    const int capacity = game.GetInventoryCapacity(eFoodCategoryType::Food);
    Node& boxes = m_shelves->Boxes();

    m_itemList.ReturnAll();
    for (int seq = 0; seq < count; ++seq) {
        const FoodItemData& dish = *game.GetFoodItemData_AtInventory(eFoodCategoryType::Food, seq);
        m_itemList.Take(boxes).Init(seq, dish.index(), dish.price(), dish.foodGradeType(),
                                    {this, &FoodListPopup::OnClickItem});
    }
    // With 3 dishes and room for 5, places 3 and 4 are empty and the one for sale is number 5. A
    // full stock gets no empty places.
    for (int seq = count; seq < capacity; ++seq) m_itemList.Take(boxes).InitEmpty(seq);
    if (count <= capacity && !game.CheckInventoryCapacityMax(eFoodCategoryType::Food)) {
        m_itemList.Take(boxes).InitStandbyAdd(capacity, {this, &FoodListPopup::OnClickPurchase});
    }
    // Has to come last, when all the places have been taken from the pool.
    m_shelves->RepositionItemList();
}

void FoodListPopup::OnClickItem(int foodIndex, int price, eFoodGradeType gradeType) {
    if (auto* card = PopupManager::Instance().Show<FoodInformationPopup>()) {
        card->Init(foodIndex, Format("{0:n0}", price), gradeType);
    }
}

void FoodListPopup::OnClickPurchase(int /*seq*/) {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Tap);
    ShowRestaurantUpgrade(eUpgradeType::Restaurant_FoodInventory, {this, &FoodListPopup::RefreshItemList});
}

}  // namespace solvarra
