/*
 * Rolls, names and stores the black cat's gifts for the day. The table kGifts drives it: a place
 * in that table selects the category, the upgrade that unlocks the gift and the upgrade that
 * affects its count. RefreshFreeFoodData rolls the unlocked places in order, and the three single
 * refreshes roll one place; all of them end in RollGift, which writes into m_itemList. Init
 * empties that list and clears the collected flag.
 */
#include "state/market/BlackCatData.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/LocalizeManager.h"
#include "state/GameManager.h"
#include "state/market/StockRules.h"
#include "state/save/RecordText.h"

namespace solvarra {
namespace {

constexpr eUpgradeType kUpgrade = eUpgradeType::Market_BlackCat;
/// From this level on the cat also brings the dearest materials and drinks.
constexpr int kGenerousLevel = 5;
/// Up to this day it brings only materials that the first stall does not have yet.
constexpr int kLastBeginnerDay = 2;

/// One of the cat's three gifts.
struct GiftKind {
    eFoodCategoryType category;
    eShopItemType shopItemType;
    eUpgradeRewardType unlockedBy;
    eUpgradeRewardType countEffect;
    int defaultMaxCount;
};

/// In the order of their places.
constexpr GiftKind kGifts[] = {
    {eFoodCategoryType::FoodMaterial, eShopItemType::FoodMaterial, eUpgradeRewardType::OpenMarket,
     eUpgradeRewardType::IncreaseCountOfFoodMaterial, 2},
    {eFoodCategoryType::Drink, eShopItemType::Drink, eUpgradeRewardType::IncreaseSlotOfDrink,
     eUpgradeRewardType::IncreaseCountOfDrink, 1},
    {eFoodCategoryType::Dessert, eShopItemType::Dessert, eUpgradeRewardType::IncreaseSlotOfDessert,
     eUpgradeRewardType::IncreaseCountOfDessert, 1}};
constexpr int kGiftCount = static_cast<int>(std::size(kGifts));

bool IsUnlocked(const GiftKind& gift) {
    return GameManager::Instance().GetWholeUpgradeValue(kUpgrade, gift.unlockedBy) > 0;
}

// On days 1 and 2 materials run from Tomato to Flour, whatever the upgrade level. Later they start
// at Onion and still end at Flour below level 5, which leaves out Chicken and Beef. Drinks below
// level 5 end at MilkShake, leaving out Wine and Cocktail. Desserts are never narrowed.
ItemRange GiftItems(eFoodCategoryType category) {
    const GameManager& game = GameManager::Instance();
    ItemRange items = ItemsOf(category);
    const bool isGenerous = game.GetUpgradeLevel(kUpgrade) >= kGenerousLevel;
    if (category == eFoodCategoryType::FoodMaterial) {
        if (game.dayCount() <= kLastBeginnerDay) return {ToInt(eFoodItemType::Tomato), ToInt(eFoodItemType::Flour)};
        if (!isGenerous) items.last = ToInt(eFoodItemType::Flour);
    }
    if (category == eFoodCategoryType::Drink && !isGenerous) items.last = ToInt(eFoodItemType::MilkShake);
    return items;
}

}  // namespace

int BlackCatData::CountUnlockedGifts() {
    return static_cast<int>(std::ranges::count_if(kGifts, IsUnlocked));
}

void BlackCatData::Init() {
    m_isComplete = false;
    m_itemList.clear();
}

void BlackCatData::RefreshFreeFoodData() {
    for (int place = 0; place < kGiftCount; ++place) {
        if (IsUnlocked(kGifts[place])) RollGift(place);
    }
}

void BlackCatData::RefreshFreeFoodData_FoodMaterial() {
    // The number is a place in kGifts, here and in the two methods below, so reordering that table
    // means changing these too. Unlike RefreshFreeFoodData, they do not ask IsUnlocked.
    RollGift(0);
}

void BlackCatData::RefreshFreeFoodData_Drink() {
    RollGift(1);
}

void BlackCatData::RefreshFreeFoodData_Dessert() {
    RollGift(2);
}

void BlackCatData::RollGift(int place) {
    const GiftKind& kind = kGifts[place];
    const MarketDay today = MarketDay::For(kind.category);
    const ItemRange items = GiftItems(kind.category);
    const auto item = static_cast<eFoodItemType>(DrawBetween(items.first, items.last));
    const eFoodGradeType grade = DrawGrade(kUpgrade);
    const int count = DrawCount(kUpgrade, kind.countEffect, 1, kind.defaultMaxCount, today);

    // With three gifts in the list, place 1 overwrites the second; with an empty list the gift is
    // appended. Appending may move the vector's storage, so pointers from GetItemData do not
    // outlive a roll.
    BlackCatDataItem& gift = place < GetItemDataListCount() ? m_itemList[place] : m_itemList.emplace_back();
    // On an all-rare day the drawn grade is dropped in favour of Rare.
    gift = {kind.shopItemType, kind.category, item, today.isAllRare ? eFoodGradeType::Rare : grade, count};
}

const BlackCatDataItem* BlackCatData::GetItemData(int seq) const {
    return seq >= 0 && seq < GetItemDataListCount() ? &m_itemList[seq] : nullptr;
}

std::string BlackCatData::GetName() const {
    // The pattern joins two texts, so a longer list nests: gifts A, B and C become the pattern of
    // (the pattern of A and B) and C. A single gift appears without it.
    const std::string pattern = Localize("ShowAds_GetFreeMaterials_GiftList");
    std::string line;
    for (const BlackCatDataItem& gift : m_itemList)
        line = line.empty() ? gift.GetName() : Format(pattern, line, gift.GetName());
    return line;
}

std::string BlackCatData::ConvertDataToJsonStr() const {
    return RecordWriter()
        .Flag("isComplete", m_isComplete)
        .List("itemList", m_itemList, [](const BlackCatDataItem& gift) { return gift.ConvertDataToJsonStr(); })
        .Finish();
}

void BlackCatData::ConvertJsonStrToData(std::string_view text) {
    if (text.empty()) return;
    const RecordReader reader(text);
    m_isComplete = reader.Flag("isComplete");
    m_itemList.clear();
    for (const std::string& entry : reader.List("itemList")) {
        BlackCatDataItem gift;
        gift.ConvertJsonStrToData(entry);
        // An entry without a shop item type is dropped, and so is anything beyond three gifts, so
        // a loaded list never outgrows kGifts.
        if (gift.shopItemType() != eShopItemType::None && GetItemDataListCount() < kGiftCount)
            m_itemList.push_back(gift);
    }
}

}  // namespace solvarra
