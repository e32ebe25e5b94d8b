/*
 * Sends a picture of the bought item from its slot to its category's button in the bottom bar,
 * with flying items taken from a pool. Each landing gives its item back and runs one waiting
 * callback. Callbacks are matched to landings by order alone, not to a certain item.
 */
#include "screens/market/UIMenuInventoryAdd.h"

#include "engine/core/Format.h"
#include "screens/market/UIMenuSolvarra.h"
#include "state/GameManager.h"

namespace solvarra {

void UIMenuInventoryAdd::Init() {
    m_index = 0;
    InitItemList();
}

void UIMenuInventoryAdd::InitItemList() {
    m_items.ReturnAll();
    m_onFinishedAllAnimationCallbackList.clear();
}

void UIMenuInventoryAdd::PlayAddAnimation(int shopkeeperSeq, int itemSeq, eFoodCategoryType category,
                                          eFoodItemType type) {
    const Sprite* sprite = GameManager::Instance().GetSprite(GameManager::GetFoodItemSpriteName(category, type),
                                                             GameManager::GetFoodItemGroupSpriteName(category));
    UIMenuInventoryAddItem& item = m_items.Take(GetNode(), Format("Item{0:00}", m_index++));
    item.Init(sprite, GameManager::GetShopkeeperItemPosition(shopkeeperSeq, itemSeq),
              UIMenuSolvarra::ButtonPosition(category));
    // Holds the item by reference, so that the landing gives back the very one that flew.
    item.SetOnFinishedAnimationCallback({this, [this, &item] { OnFinishedAnimation(item); }});
    item.PlayItemAddAnimation();
}

void UIMenuInventoryAdd::AddOnFinishedAllAnimationCallback(OnFinishedAllAnimationCallback callback) {
    m_onFinishedAllAnimationCallbackList.push_back(std::move(callback));
}

void UIMenuInventoryAdd::OnFinishedAnimation(UIMenuInventoryAddItem& item) {
    m_items.Return(item);
    // A flight may land with nothing waiting for it.
    if (m_onFinishedAllAnimationCallbackList.empty()) return;
    // Taken out of the queue before it runs, so the callback may add another or call Init without
    // disturbing the one in progress.
    const Action oldest = std::move(m_onFinishedAllAnimationCallbackList.front());
    m_onFinishedAllAnimationCallbackList.pop_front();
    oldest();
}

}  // namespace solvarra
