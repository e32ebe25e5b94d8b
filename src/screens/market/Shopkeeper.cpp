/*
 * Runs one stall during a visit. Init clears what the last visit left, then fills the slots from
 * the stall's stock, which is looked up in GameManager for each operation and not kept here. A
 * passer-by at the trigger and a finished purchase both end in Speak, which shows a random line
 * and starts the timer that takes it away. Requests that come before the timer has run are
 * dropped, not queued.
 */
#include "screens/market/Shopkeeper.h"

#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTrigger.h"
#include "screens/market/ShopkeeperItem.h"
#include "screens/market/StallBubble.h"
#include "state/GameManager.h"
#include "state/market/StockRules.h"

namespace solvarra {
namespace {

constexpr float kSpeakingTime = 3;
constexpr int kVisitLineCount = 10;
constexpr int kPurchaseLineCount = 5;

}  // namespace

void Shopkeeper::Awake() {
    m_enterShopTrigger->SetOnTriggerCallback({this, &Shopkeeper::OnTriggerShopEnter});
}

void Shopkeeper::Init() {
    for (QNSpriteAnimation* keeper : m_characterAnis) keeper->PlaySpriteAnimation();
    m_bubble->SetActive(false);
    // A timer left from the last visit would otherwise fade out the first line of this one.
    m_bubbleTimer.Cancel();
    m_isAlreadyShowDialog = false;

    // Hidden before the stock is looked up, so a stall that is not open shows no slots, and
    // neither do slots beyond the stock.
    for (ShopkeeperItem* slot : m_shopkeeperItems) slot->SetActive(false);
    const ShopkeeperData* stock = FindStock("Init");
    if (!stock) return;
    RefreshShopkeeperItem();
    // Filled slots are numbered from 0, so their count is the number of the next one. With two
    // filled, the "+" goes to slot 2; with all three filled, ShowSlot finds no slot 3 and no "+"
    // appears.
    if (GameManager::Instance().IsTutorialFinished()) EnableNextItemAdd(stock->GetItemSlotCount());
}

void Shopkeeper::StopAnimation() {
    for (QNSpriteAnimation* keeper : m_characterAnis) keeper->StopSpriteAnimation();
}

const ShopkeeperData* Shopkeeper::FindStock(std::string_view operation) const {
    const ShopkeeperData* stock = GameManager::Instance().GetShopkeeperData(m_seatSeq);
    if (!stock) Log::Warning("Shopkeeper:: {0} - m_shopkeeperData is null", operation);
    return stock;
}

ShopkeeperItem* Shopkeeper::ShowSlot(int itemSeq) const {
    if (itemSeq < 0 || itemSeq >= GetItemMAXCount()) return nullptr;
    ShopkeeperItem* slot = m_shopkeeperItems[static_cast<std::size_t>(itemSeq)];
    slot->SetActive(true);
    return slot;
}

void Shopkeeper::EnableShopkeeperItem(int itemSeq) {
    const ShopkeeperData* stock = FindStock("EnableShopkeeperItem");
    if (!stock) return;
    const ShopkeeperData::ItemData* goods = stock->GetItemData(itemSeq);
    // ShowSlot also makes the slot visible, so it is called only when there are goods to put in.
    ShopkeeperItem* slot = goods ? ShowSlot(itemSeq) : nullptr;
    if (!slot) {
        Log::Warning("Shopkeeper:: EnableShopkeeperItem - item is null");
        return;
    }
    slot->Init(m_seatSeq, itemSeq, GameManager::ConvertItemTypeToFoodCategoryType(goods->foodItemType()),
               goods->foodItemType(), goods->foodGradeType(), stock->upgradeType(), goods->count(), goods->price());
}

void Shopkeeper::EnableNextItemAdd(int itemSeq) {
    const ShopkeeperData* stock = FindStock("EnableNextItemAdd");
    if (!stock) return;
    if (ShopkeeperItem* slot = ShowSlot(itemSeq)) slot->Init_StandByAdd(m_seatSeq, itemSeq, stock->upgradeType());
}

void Shopkeeper::RefreshShopkeeperItem() {
    const ShopkeeperData* stock = FindStock("RefreshShopkeeperItem");
    if (!stock) return;
    for (int itemSeq = 0; itemSeq < stock->GetItemSlotCount(); ++itemSeq) EnableShopkeeperItem(itemSeq);
}

void Shopkeeper::OnTriggerShopEnter(bool isEnter, const std::string&, const std::string&) {
    if (isEnter) Speak(eDialogType::Visit);
}

void Shopkeeper::Speak(eDialogType type) {
    // Reads the old flag and sets it in one step: the first caller gets false and speaks, later
    // ones return until DialogDisappearAnimation clears it.
    if (std::exchange(m_isAlreadyShowDialog, true)) return;
    m_bubble->Say(GetDialogText(type));
    m_bubbleTimer.After(kSpeakingTime, [this] { DialogDisappearAnimation(); });
}

void Shopkeeper::DialogDisappearAnimation() {
    // Cleared as the fade begins, not when it ends, so a new line may cut the fade short.
    m_isAlreadyShowDialog = false;
    m_bubble->FadeOut();
}

std::string Shopkeeper::GetDialogText(eDialogType type) {
    const bool isVisit = type == eDialogType::Visit;
    // The number becomes the end of the text key: 7 on a visit gives
    // UISolvarra_ShopkeeperDialog_Visit_07. Raising a line count therefore needs texts for the new
    // numbers.
    const int line = DrawBetween(1, isVisit ? kVisitLineCount : kPurchaseLineCount);
    return Localize(Format("UISolvarra_ShopkeeperDialog_{0}_{1:00}", isVisit ? "Visit" : "Purchase", line));
}

}  // namespace solvarra
