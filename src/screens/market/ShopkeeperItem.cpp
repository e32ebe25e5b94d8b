/*
 * Shows one slot of a stall and handles the taps on it. Init and Init_StandByAdd copy what the
 * slot needs into its members and choose between goods and "+". A tap goes to Purchase if there
 * are goods, gold and room, and otherwise, once the tutorial is over, to ExplainRefusal. Purchase
 * books the sale in GameManager, tells the other parts of the screen by message and then redraws
 * the slot. The slot's count is a copy of the stock's, so both have to fall together.
 */
#include "screens/market/ShopkeeperItem.h"

#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/kit/Kit.h"
#include "popups/shop/ShopPopup.h"
#include "screens/market/GoodsPicture.h"
#include "screens/market/MarketOffers.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

// How a price class looks on the tag. The icon is a sprite name within the "Icon" group.
struct PriceLook {
    eFoodItemPriceType type;
    Color plate;
    const char* icon;
    Color text;
};

constexpr float kPlateAlpha = 100.0F / 255;
constexpr PriceLook kPriceLooks[] = {
    {eFoodItemPriceType::Cheap, {0, 1, 0, kPlateAlpha}, "IconGoldCheap", Color::Rgb(100, 120, 118)},
    {eFoodItemPriceType::Normal, {1, 1, 1, kPlateAlpha}, "IconGoldNormal", Color::Rgb(158, 69, 57)},
    {eFoodItemPriceType::Expensive, {1, 0, 0, kPlateAlpha}, "IconGoldExpensive", Color::Rgb(144, 83, 114)},
};
constexpr Color kSoldOutPrice{0, 0, 0, 1};

/// What the tutorial has the player buy.
constexpr int kTutorialMaterialCount = 2;
constexpr int kFigureMinFontSize = 20;

}  // namespace

void ShopkeeperItem::Awake() {
    m_btn->SetOnClick({this, &ShopkeeperItem::OnClickBtn});
    GameManager::LocalizeText(m_priceText, kFigureMinFontSize);
}

void ShopkeeperItem::Init(int shopkeeperSeq, int itemSeq, eFoodCategoryType foodCategoryType,
                          eFoodItemType foodItemType, eFoodGradeType foodGradeType, eUpgradeType upgradeType, int count,
                          int price) {
    m_shopkeeperSeq = shopkeeperSeq;
    m_itemSeq = itemSeq;
    m_foodCategoryType = foodCategoryType;
    m_foodItemType = foodItemType;
    m_foodGradeType = foodGradeType;
    m_upgradeType = upgradeType;
    m_count = count;
    m_price = price;

    SetButtonType(eButtonType::Item);
    m_goods->Init(foodCategoryType, foodItemType, foodGradeType, count);
    RefreshPrice();
}

void ShopkeeperItem::Init_StandByAdd(int shopkeeperSeq, int itemSeq, eUpgradeType upgradeType) {
    m_shopkeeperSeq = shopkeeperSeq;
    m_itemSeq = itemSeq;
    m_upgradeType = upgradeType;
    // A count of zero keeps the "+" slot from selling: OnClickBtn then takes the refusal path,
    // even if goods from an earlier Init are still in the other members.
    m_count = 0;

    SetButtonType(eButtonType::Add);
    m_iconAddAni->PlayAnimation();
}

void ShopkeeperItem::SetButtonType(eButtonType type) {
    // Needed later to tell the "+" slot from sold-out goods, as both have a count of zero.
    m_buttonType = type;
    m_goods->SetActive(type == eButtonType::Item);
    m_priceTag->SetActive(type == eButtonType::Item);
    m_iconAddAni->SetActive(type == eButtonType::Add);
}

void ShopkeeperItem::RefreshPrice() {
    GameManager& game = GameManager::Instance();
    const eFoodItemPriceType priceType = game.GetItemPriceType(m_foodCategoryType, m_foodItemType, m_price);
    for (const PriceLook& look : kPriceLooks) {
        // A price class without a row would keep the colours and the coin of the price shown
        // before, so a new class needs its row.
        if (look.type != priceType) continue;
        m_goldGroup->SetColor(look.plate);
        m_iconGold->SetSprite(game.GetSprite(look.icon, "Icon"));
        m_priceText->SetColor(look.text);
    }
    m_priceText->SetText(Format("{0:n0}", m_price));

    const Color tint = m_count > 0 ? Color::White() : GoodsPicture::kSoldOutTint;
    m_iconGold->SetColor(tint);
    m_priceText->SetOutlineColor(tint);
    // Has to follow the loop, which sets the text colour by price class and would paint over this
    // one.
    if (m_count <= 0) m_priceText->SetColor(kSoldOutPrice);
}

void ShopkeeperItem::OnClickBtn() {
    SoundManager::Instance().PlayEffect_Button();
    const GameManager& game = GameManager::Instance();
    // Gold equal to the price is enough: 50 buys goods at 50 and leaves nothing.
    if (m_count > 0 && game.gold() >= m_price && game.CheckInventoryCapacity_Temp(m_foodCategoryType)) {
        Purchase();
    } else if (game.IsTutorialFinished()) {
        ExplainRefusal();
    }
}

// Tests the conditions of OnClickBtn in the same order, so the last branch is left with one cause,
// the full basket. A new condition there needs its own branch here.
void ShopkeeperItem::ExplainRefusal() {
    const GameManager& game = GameManager::Instance();
    if (m_count <= 0) {
        // Sold-out goods get no popup; only the "+" slot leads to the upgrade.
        if (m_buttonType == eButtonType::Add) OfferMarketUpgrade(m_upgradeType);
    } else if (game.gold() < m_price) {
        if (auto* shop = PopupManager::Instance().Show<ShopPopup>()) shop->Init(eShopItemType::Gold);
    } else {
        TellBasketIsFull(*this, m_foodCategoryType, game.CheckInventoryCapacityMax(m_foodCategoryType));
    }
}

void ShopkeeperItem::Purchase() {
    GameManager& game = GameManager::Instance();
    // Asked before the item is added, because a count of zero marks the first purchase. After
    // AddFoodItem_Temp the test would come too late.
    if (game.GetFoodMaterialCount_Temp() == 0 && game.tutorialType() == eTutorialType::PurchaseFoodMaterial) {
        Send(eMessageReceiver::UIMenu, eMessageType::Tutorial_ShowBtnInventory);
    }
    Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_MoveToShopkeeper, m_shopkeeperSeq, m_itemSeq);

    game.MinusGold(m_price);
    game.AddFoodItem_Temp(m_foodCategoryType, m_foodItemType, m_foodGradeType);
    game.AddQuestCount(eQuestType::PurchaseFoodItem, 1);
    game.reportData().AddUseGoldAtMarket(game.dayCount(), m_price);
    game.reportData().AddSolvarraPurchase();
    // Takes the unit from the stock as well, so that a later refresh from the stock shows the same
    // count as this slot.
    if (ShopkeeperData* stock = game.GetShopkeeperData(m_shopkeeperSeq)) stock->RemoveItemCount(m_itemSeq);

    // The values travel as one string, so whoever reads the message relies on this order: stall,
    // slot, category, item, grade, price.
    const std::string purchase = MessageValue(m_shopkeeperSeq, m_itemSeq, ToInt(m_foodCategoryType),
                                              ToInt(m_foodItemType), ToInt(m_foodGradeType), m_price);
    MessageManager& messages = MessageManager::Instance();
    messages.SendMessage(eMessageReceiver::UIMenu, eMessageType::UIMenu_PurchaseFoodItem, purchase);
    messages.SendMessage(eMessageReceiver::UISolvarra, eMessageType::UISolvarra_PlayPurchaseCompleteDialog, purchase);

    // The count falls before RefreshPrice, which chooses the sold-out look by it. Selling the last
    // unit takes it from 1 to 0 and turns the tag dark at once.
    m_goods->SetCount(--m_count);
    RefreshPrice();

    // Relies on the order of eTutorialType: a player at an earlier step who has enough materials
    // is moved on too. The count already includes this purchase.
    if (game.tutorialType() <= eTutorialType::PurchaseFoodMaterial &&
        game.GetFoodMaterialCount_Temp() >= kTutorialMaterialCount) {
        TutorialPopup::Disappear();
        game.SetTutorialType(eTutorialType::ReturnMyRestaurant);
    }
}

}  // namespace solvarra
