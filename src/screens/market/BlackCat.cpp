/*
 * Runs the stall that gives out the day's gifts, and the scene that hands out onions. Init lays
 * out the gifts; a tap on them checks for room and starts a routine that marks them as taken,
 * stores them and saves. What the stall shows and how it answers taps then follow from
 * IsGiftTaken. The onion scene is a chain in which each step starts the next: bubble, timer,
 * dialogue, reward card, and a message to UIMenu once the card is closed.
 */
#include "screens/market/BlackCat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"
#include "popups/blackcat/FreeMaterialConfirmPopup.h"
#include "popups/blackcat/FreeMaterialPopup.h"
#include "popups/blackcat/LackOfFoodMaterialPopup.h"
#include "popups/common/RewardPopup.h"
#include "screens/market/MarketOffers.h"
#include "screens/market/StallBubble.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

// The "+" stands on the next empty tray.
constexpr Vec2 kAddAfterOneGift{-90, -80};
constexpr Vec2 kAddAfterTwoGifts{90, -80};

constexpr float kCallingTime = 2;
constexpr int kOnionCount = 3;
/// The onions come from none of the slots.
constexpr int kOnionSlot = -1;

}  // namespace

std::vector<const BlackCatDataItem*> BlackCat::Gifts(std::string_view operation) {
    const GameManager& game = GameManager::Instance();
    std::vector<const BlackCatDataItem*> gifts;
    for (int seq = 0; seq < game.blackCatItemCount(); ++seq) {
        // A null entry is logged but stays in the list, so that index and slot still agree: with a
        // gap at 1, the third gift remains at 2. Callers have to skip or remove the nulls.
        if (gifts.emplace_back(game.blackCatData().GetItemData(seq))) continue;
        Log::Warning("BlackCat:: {0} - data is null. seq: {1}, list size: {2}, item count: {3}", operation, seq,
                     game.blackCatData().GetItemDataListCount(), game.blackCatItemCount());
    }
    return gifts;
}

bool BlackCat::IsGiftTaken() {
    return GameManager::Instance().blackCatData().isComplete();
}

void BlackCat::Awake() {
    m_btnCharacter->SetOnClick({this, &BlackCat::OnClickCharacter});
    m_btnItems->SetOnClick({this, &BlackCat::OnClickBtnItems});
    m_btnAdd->SetOnClick({this, &BlackCat::OnClickAdd});
}

void BlackCat::Init() {
    m_characterAni->PlaySpriteAnimation();
    m_bubble->SetActive(false);

    const auto gifts = Gifts("Init");
    // Goes by slots rather than gifts, so a slot without a gift is hidden and the list of gifts is
    // never read past its end.
    for (std::size_t seq = 0; seq < m_itemList.size(); ++seq) {
        const BlackCatDataItem* gift = seq < gifts.size() ? gifts[seq] : nullptr;
        m_itemList[seq]->SetActive(gift != nullptr);
        if (!gift) continue;
        // A count of 0 draws the gift as gone; the count in the data is left alone.
        m_itemList[seq]->Init(gift->foodCategoryType(), gift->foodItemType(), gift->foodGradeType(),
                              IsGiftTaken() ? 0 : gift->count());
    }
    RefreshOffer();
}

void BlackCat::RefreshOffer() {
    const bool isTaken = IsGiftTaken();
    m_showAdsText->SetText(Localize(isTaken ? "AlreadyComplete" : "ShowAds"));
    m_showAdsPlate->SetSprite(ui::ButtonArt(isTaken ? ui::Tone::Grey : ui::Tone::Green));

    const int giftCount = GameManager::Instance().blackCatItemCount();
    // With one gift the "+" stands at x -90, with two at 90. With none, with three or more, or
    // once the gifts are taken, it is hidden, and its position does not matter.
    m_btnAdd->SetActive(!isTaken && (giftCount == 1 || giftCount == 2));
    m_btnAdd->GetNode().SetLocalPosition(giftCount == 1 ? kAddAfterOneGift : kAddAfterTwoGifts);
}

void BlackCat::TellGiftIsTaken() {
    if (auto* card = PopupManager::Instance().Show<FreeMaterialPopup>()) {
        card->Init(Localize("ShowAds_GetFreeMaterials_AlreadyFinished_Desc"), FreeMaterialPopup::eButtonType::Finish);
    }
}

void BlackCat::OnClickCharacter() const {
    SoundManager::Instance().PlayEffect_Button();
    if (IsGiftTaken()) TellGiftIsTaken();
}

void BlackCat::OnClickAdd() const {
    OfferMarketUpgrade(eUpgradeType::Market_BlackCat);
}

void BlackCat::OnClickBtnItems() {
    SoundManager::Instance().PlayEffect_Button();
    if (IsGiftTaken()) {
        TellGiftIsTaken();
    } else if (CheckRoomForGifts()) {
        StartRoutine(OnFinishedShowADConfirm());
    }
}

bool BlackCat::CheckRoomForGifts() {
    const GameManager& game = GameManager::Instance();
    auto gifts = Gifts("OnClickBtnItems");
    // The checks below read each gift through its pointer, so the nulls have to go first.
    std::erase(gifts, nullptr);
    const auto tooMany = std::ranges::find_if(gifts, [&game](const BlackCatDataItem* gift) {
        // A count below 1 is treated as 1, so each gift asks for at least one free place in its
        // category.
        return game.GetInventoryRemainCapacity_Temp(gift->foodCategoryType()) < std::max(gift->count(), 1);
    });
    if (tooMany == gifts.end()) return true;

    const bool isAnyAtMaximum = std::ranges::any_of(gifts, [&game](const BlackCatDataItem* gift) {
        return game.CheckInventoryCapacityMax(gift->foodCategoryType());
    });
    TellBasketIsFull(*this, (*tooMany)->foodCategoryType(), isAnyAtMaximum);
    return false;
}

Routine BlackCat::OnFinishedShowADConfirm() {
    // The check made on the tap is a frame old after this wait, which is why it is repeated. There
    // is no further wait before SetComplete, so the first of two routines sets the flag and the
    // second finds it set.
    co_await NextFrame();
    // Two taps within one frame must not give twice.
    if (IsGiftTaken()) co_return;

    // The gifts do not depend on the card: if it cannot be shown they are still given, and only
    // the message to UIMenu is left out.
    if (auto* card = PopupManager::Instance().Show<FreeMaterialConfirmPopup>()) {
        card->SetCloseCallback({this, &BlackCat::ShowAddItemAnimation});
    }
    GameManager& game = GameManager::Instance();
    game.blackCatData().SetComplete(true);
    for (const BlackCatDataItem* gift : Gifts("OnFinishedShowADConfirm")) {
        for (int unit = 0; gift && unit < gift->count(); ++unit) {
            game.AddFoodItem(gift->foodCategoryType(), gift->foodItemType(), gift->foodGradeType());
            // Each unit is added to both stocks. CheckRoomForGifts measures the free room by the
            // _Temp one, so leaving it out would let later checks count places that are already
            // filled.
            game.AddFoodItem_Temp(gift->foodCategoryType(), gift->foodItemType(), gift->foodGradeType());
        }
    }
    game.AddQuestCount(eQuestType::GetFreeItem, 1);
    game.reportData().AddBlackCat(game.dayCount(), 1);
    // Saving comes after the flag, the units, the quest and the report have all changed.
    game.SaveData_ToLocal();

    for (BlackCatItem* slot : m_itemList) slot->ChangeDisable();
    RefreshOffer();
}

void BlackCat::ShowAddItemAnimation() const {
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_GetFreeItem);
}

void BlackCat::PlayLackOfFoodMaterialDialog() {
    m_bubble->Say(Localize(LackOfFoodMaterialPopup::LineKey(1)));
    QNTimerController::Instance().PlayTimerAnimation(kCallingTime, {this, &BlackCat::ShowShopkeeperMessagePopup});
}

void BlackCat::ShowShopkeeperMessagePopup() {
    m_bubble->FadeOut();
    if (auto* dialogue = PopupManager::Instance().Show<LackOfFoodMaterialPopup>()) {
        dialogue->SetCloseCallback({this, &BlackCat::OnCloseShopkeeperMessagePopup});
    } else {
        // Without a dialogue there is nothing to close, so the next step is called directly;
        // otherwise the chain would end here, before the onions.
        OnCloseShopkeeperMessagePopup();
    }
}

void BlackCat::OnCloseShopkeeperMessagePopup() {
    constexpr auto kCategory = eFoodCategoryType::FoodMaterial;
    constexpr auto kOnion = eFoodItemType::Onion;
    GameManager& game = GameManager::Instance();
    // The whole capacity is the limit here, not the free room: a capacity of 2 gives 2 onions, one
    // of 5 gives 3.
    const int count = std::min(kOnionCount, game.foodMaterialInventoryCapacity());
    for (int unit = 0; unit < count; ++unit) game.AddFoodItem_Temp(kCategory, kOnion, eFoodGradeType::Normal);

    if (auto* card = PopupManager::Instance().Show<RewardPopup>()) {
        card->Init(GameManager::GetFoodItemName(kCategory, kOnion, eFoodGradeType::Normal),
                   Localize("UISolvarra_BlackCat_LackOfFoodMaterial_Reward"),
                   GameManager::GetFoodItemSpriteName(kCategory, kOnion),
                   GameManager::GetFoodItemGroupSpriteName(kCategory), eRewardType::FoodMaterial, count);
        // The callback runs after this method has returned, so it holds its own copy of count.
        card->SetCloseCallback({this, [this, count] { PlayAddFoodMaterialAnimation(count); }});
    }
    // Sent outside the branch above, so that the message goes out even when no card could be
    // shown.
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_DisableBackgroundBlock);
}

void BlackCat::PlayAddFoodMaterialAnimation(int count) const {
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_LackOfFoodMaterial, kOnionSlot, ToInt(eFoodItemType::Onion),
         count);
}

}  // namespace solvarra
