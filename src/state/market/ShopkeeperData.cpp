/*
 * Stocks a market stall at random, sells from it unit by unit and turns it into save text and
 * back. Init and RefreshShopkeeperData run through the slots that the upgrades allow; for each one
 * the private RefreshData draws an item, a grade, a count and a price for m_itemDataList. The slot
 * count is worked out afresh from the upgrades while the list holds what was stocked, so the two
 * can differ. Reads and sales by slot index go through FindSlot, which turns a bad index into
 * warnings and a null pointer.
 */
#include "state/market/ShopkeeperData.h"

#include <algorithm>
#include <climits>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "state/GameManager.h"
#include "state/market/StockRules.h"
#include "state/save/RecordText.h"

namespace solvarra {
namespace {

/// The effects that give a stall more slots, and more units in each.
struct StallEffects {
    eUpgradeRewardType slots = eUpgradeRewardType::None;
    eUpgradeRewardType count = eUpgradeRewardType::None;
};

// An upgrade outside these four, Market_BlackCat included, gives None for both effects.
StallEffects EffectsOf(eUpgradeType upgrade) {
    using enum eUpgradeRewardType;
    switch (upgrade) {
        case eUpgradeType::Market_FoodMaterial: return {IncreaseSlotOfFoodMaterial, IncreaseCountOfFoodMaterial};
        case eUpgradeType::Market_Drink: return {IncreaseSlotOfDrink, IncreaseCountOfDrink};
        case eUpgradeType::Market_Dessert: return {IncreaseSlotOfDessert, IncreaseCountOfDessert};
        case eUpgradeType::Market_Special: return {IncreaseSlotOfItem, IncreaseCountOfItem};
        default: return {};
    }
}

}  // namespace

void ShopkeeperData::ItemData::RefreshData(eFoodItemType type, eFoodGradeType grade, int count, int price) {
    m_foodItemType = type;
    m_foodGradeType = grade;
    m_count = count;
    m_price = price;
}

void ShopkeeperData::ItemData::MinusCount() {
    // Stops at 0, so a sale from a sold-out slot changes nothing.
    if (m_count > 0) --m_count;
}

std::string ShopkeeperData::ItemData::ConvertDataToJsonStr() const {
    return RecordWriter()
        .Enum("foodItemType", m_foodItemType)
        .Enum("foodGradeType", m_foodGradeType)
        .Int("count", m_count)
        .Int("price", m_price)
        .Finish();
}

void ShopkeeperData::ItemData::ConvertJsonStrToData(std::string_view text) {
    // Empty text leaves the slot as it was; for one just added while loading a stall that means
    // type None, count 0 and price 0.
    if (text.empty()) return;
    const RecordReader reader(text);
    RefreshData(reader.AnyEnum<eFoodItemType>("foodItemType"), reader.Enum("foodGradeType", eFoodGradeType::Normal),
                reader.Int("count", 0, INT_MAX), reader.Price("price"));
}

// The fields are set before stocking because the slot count, the item range and the default counts
// are worked out from them. As the list is emptied first, stocking appends new slots instead of
// overwriting those of an earlier call.
void ShopkeeperData::Init(int seatSeq, eFoodCategoryType category, eUpgradeType upgradeType) {
    m_seatSeq = seatSeq;
    m_foodCategoryType = category;
    m_upgradeType = upgradeType;
    m_itemDataList.clear();
    RefreshShopkeeperData();
}

void ShopkeeperData::RefreshShopkeeperData() {
    for (int seq = 0; seq < GetItemSlotCount(); ++seq) RefreshData(seq, false);
}

// Call it once the upgrade is in force. With 1 slot stocked and 2 now allowed it passes 2, which
// lies past the end of the list, so RefreshData appends the new slot at index 1. The number passed
// is a slot count, not the new slot's index.
void ShopkeeperData::RefreshData_NewItem() {
    RefreshData(GetItemSlotCount(), true);
}

int ShopkeeperData::GetItemSlotCount() const {
    if (m_upgradeType == eUpgradeType::Market_BlackCat) return BlackCatData::CountUnlockedGifts();
    const GameManager& game = GameManager::Instance();
    const int slots = game.GetWholeUpgradeValue(m_upgradeType, EffectsOf(m_upgradeType).slots);
    if (slots > 0) return slots;
    // An open market without a slot upgrade still has one slot; a closed one has none, so a
    // restock does nothing.
    return game.GetWholeUpgradeValue(m_upgradeType, eUpgradeRewardType::OpenMarket) > 0 ? 1 : 0;
}

// For the special stall this also changes m_foodCategoryType, which RefreshData then uses to look
// up the item's row. After a restock the field names the category drawn last; for an earlier slot
// it has to be worked out from the item.
ItemRange ShopkeeperData::DrawItemRange() {
    if (m_upgradeType == eUpgradeType::Market_Special) {
        m_foodCategoryType = kMarketCategories[DrawBetween(0, std::size(kMarketCategories) - 1)];
        return ItemsOf(m_foodCategoryType);
    }
    const int first =
        ItemsOf(IsMarketCategory(m_foodCategoryType) ? m_foodCategoryType : eFoodCategoryType::Food).first;
    // The upgrade's value is itself an item number, the end of the range. With first 10 and a
    // value of 12 the draw covers 10, 11 and 12; without the upgrade it can give nothing but 10.
    const int newest = GameManager::Instance().GetWholeUpgradeValue(m_upgradeType, eUpgradeRewardType::AddNewItem);
    return {first, newest > 0 ? newest : first};
}

void ShopkeeperData::RefreshData(int seq, bool isNewItem) {
    // Has to come before the row lookup, as it may switch the category. The list is not touched
    // until the lookup has succeeded.
    const ItemRange items = DrawItemRange();
    const int drawn = DrawBetween(items.first, items.last);
    // A stall's second slot opens with its second item, so that the upgrade has something to show.
    const bool showsNewest = isNewItem && seq == 2 && items.last - items.first == 1;
    // For a range of 5 to 6 and seq 2 this is 6 whatever was drawn; for 5 to 7 the draw stands.
    const auto item = static_cast<eFoodItemType>(showsNewest ? items.last : drawn);

    // The category comes from the item, not from the stall, so goods of the special stall share in
    // the special day of their own category.
    const MarketDay today = MarketDay::For(GameManager::ConvertItemTypeToFoodCategoryType(item));
    eFoodGradeType grade = DrawGrade(m_upgradeType);
    if (today.isAllRare || m_upgradeType == eUpgradeType::Market_Special) grade = eFoodGradeType::Rare;

    const eShopkeeperType kind = GameManager::ConvertShopkeeperSeqToShopkeeperType(m_seatSeq);
    const int count = DrawCount(m_upgradeType, EffectsOf(m_upgradeType).count, GameManager::GetFoodItemMinCount(kind),
                                GameManager::GetFoodItemMaxCount(kind), today);

    const FoodItemData* row = GameManager::Instance().GetItemXMLData(m_foodCategoryType, item);
    // Without a row there is no price: an existing slot keeps its old goods and a new one is not
    // added. If seq 1 fails in a first stocking, the item for seq 2 moves up to index 1.
    if (!row) {
        Log::Warning(
            "ShopkeeperData:: RefreshData - Not Exist FoodItemData. FoodCategoryType : {0}, FoodItemType : {1}",
            m_foodCategoryType, item);
        return;
    }
    const int price = DrawBetween(row->priceMin(), row->priceMax());

    ItemData& slot = seq < GetCurrentItemListCount() ? m_itemDataList[seq] : m_itemDataList.emplace_back();
    slot.RefreshData(item, grade, count, today.isDiscounted ? row->priceMin() : price);
}

// The pointer reaches into m_itemDataList, so it must not be kept across a call that adds or
// removes slots.
const ShopkeeperData::ItemData* ShopkeeperData::GetItemData(int seq) const {
    if (seq >= 0 && seq < GetCurrentItemListCount()) return &m_itemDataList[seq];
    Log::Warning("ShopkeeperData:: GetItemData - seq is invalid. seq: {0}, m_itemDataList.count: {1}", seq,
                 m_itemDataList.size());
    return nullptr;
}

ShopkeeperData::ItemData* ShopkeeperData::GetItemData(int seq) {
    // Without as_const this would call itself. Casting const away is allowed because the object is
    // not const here.
    return const_cast<ItemData*>(std::as_const(*this).GetItemData(seq));
}

const ShopkeeperData::ItemData* ShopkeeperData::FindSlot(int seq, std::string_view caller) const {
    const ItemData* slot = GetItemData(seq);
    if (!slot) Log::Warning("ShopkeeperData:: {0} - Not Exist ItemData. seq : {1}", caller, seq);
    return slot;
}

eFoodItemType ShopkeeperData::GetCurrentItemType(int seq) const {
    const ItemData* slot = FindSlot(seq, "GetCurrentItemType");
    return slot ? slot->foodItemType() : eFoodItemType::None;
}

eFoodGradeType ShopkeeperData::GetCurrentItemGradeType(int seq) const {
    const ItemData* slot = FindSlot(seq, "GetCurrentItemGradeType");
    return slot ? slot->foodGradeType() : eFoodGradeType::None;
}

int ShopkeeperData::GetCurrentItemCount(int seq) const {
    const ItemData* slot = FindSlot(seq, "GetCurrentItemCount");
    // -1 sets a missing slot apart from a sold-out one, which gives 0.
    return slot ? slot->count() : -1;
}

int ShopkeeperData::GetItemPrice(int seq) const {
    const ItemData* slot = FindSlot(seq, "GetItemPrice");
    return slot ? slot->price() : -1;
}

void ShopkeeperData::RemoveItemCount(int seq) {
    if (FindSlot(seq, "RemoveItemCount")) m_itemDataList[seq].MinusCount();
}

bool ShopkeeperData::IsPossiblePurchase() const {
    const int gold = GameManager::Instance().gold();
    // The cat may not leave empty-handed while this holds, so a slot that the stall does not show must not count.
    const int shown = std::min(GetItemSlotCount(), GetCurrentItemListCount());
    // first() needs a length within the list, which the minimum above ensures. With 60 gold a slot
    // priced 60 with one unit left counts; a sold-out one priced 10 does not.
    return std::ranges::any_of(std::span(m_itemDataList).first(shown),
                               [gold](const ItemData& slot) { return slot.count() > 0 && slot.price() <= gold; });
}

std::string ShopkeeperData::ConvertDataToJsonStr() const {
    return RecordWriter()
        .Int("seatSeq", m_seatSeq)
        .Enum("foodCategoryType", m_foodCategoryType)
        .Enum("upgradeType", m_upgradeType)
        .List("itemList", m_itemDataList, [](const ItemData& slot) { return slot.ConvertDataToJsonStr(); })
        .Finish();
}

void ShopkeeperData::ConvertJsonStrToData(std::string_view text) {
    if (text.empty()) return;
    const RecordReader reader(text);
    m_seatSeq = reader.Int("seatSeq");
    m_foodCategoryType = reader.Enum<eFoodCategoryType>("foodCategoryType");
    m_upgradeType = reader.Enum<eUpgradeType>("upgradeType");
    // The loaded slots are appended, so the old ones have to go first.
    m_itemDataList.clear();
    for (const std::string& slot : reader.List("itemList")) m_itemDataList.emplace_back().ConvertJsonStrToData(slot);
    // What is no item could be paid for, but would never reach the basket.
    std::erase_if(m_itemDataList, [](const ItemData& slot) {
        // An item passes if it lies in the range of the category derived from it. Removing a slot
        // moves the later ones down an index.
        const eFoodItemType item = slot.foodItemType();
        return !ItemsOf(GameManager::ConvertItemTypeToFoodCategoryType(item)).Contains(ToInt(item));
    });
}

}  // namespace solvarra
