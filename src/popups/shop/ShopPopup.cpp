/*
 * Keeps the shop's badge, gift card and countdown in step with the time left for the free gold.
 * Opening the page and the end of a countdown both refresh everything, while a grant restarts the
 * countdown alone, as the item has already repainted itself.
 */
#include "popups/shop/ShopPopup.h"

#include "framework/MessageManager.h"
#include "framework/kit/Badge.h"
#include "popups/shop/ShopPopupItem.h"
#include "state/GameManager.h"

namespace solvarra {

void ShopPopup::Init(eShopItemType) {
    RefreshItemList();
}

void ShopPopup::Close() {
    if (!m_itemFree->IsGranting()) TapToClosePopup::Close();
}

void ShopPopup::RefreshMenu() {
    m_btnGoldIcon->Show(ShopPopupItem::SecondsLeft() <= 0);
}

void ShopPopup::RefreshItemList() {
    GameManager::Instance().RefreshFreeGoldTime();
    RefreshMenu();
    m_itemFree->Init();
    // An old countdown is stopped before a new one starts, so that two never write the same label.
    StopRoutine(m_timer);
    if (ShopPopupItem::SecondsLeft() > 0) m_timer = StartRoutine(PlayCheckTimerAnimation());
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_RefreshGoldIcon);
}

void ShopPopup::OnFinishedPurchase_FreeGold() {
    RefreshMenu();
    StopRoutine(m_timer);
    m_timer = StartRoutine(PlayCheckTimerAnimation());
}

// Each pass reads the clock, which goes on while the game is minimised.
Routine ShopPopup::PlayCheckTimerAnimation() {
    for (int left; (left = ShopPopupItem::SecondsLeft()) > 0;) {
        m_itemFree->ShowTimeLeft(left);
        co_await Seconds(1);
    }
    RefreshItemList();
}

}  // namespace solvarra
