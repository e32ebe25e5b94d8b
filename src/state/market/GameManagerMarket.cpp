/*
 * Registers the shopkeepers, restocks them and answers questions about them. The map
 * shopkeeperList holds their data by seat, and shopkeeperKeyList holds the seats in the order they
 * were added; AddShopkeeper fills both, and the other methods rely on the two matching.
 */
#include "state/GameManager.h"

#include "engine/core/Log.h"

namespace solvarra {
namespace {

/// By place. The special stall draws its own as soon as it is stocked.
constexpr eFoodCategoryType kStallCategories[ShopkeeperData::kStallCount] = {
    eFoodCategoryType::FoodMaterial, eFoodCategoryType::Drink, eFoodCategoryType::Dessert,
    eFoodCategoryType::FoodMaterial};

}  // namespace

void GameManager::AddShopkeeper(int seq, eUpgradeType upgradeType) {
    // A seat that is already taken keeps its data, so repeated calls neither reset a stall nor
    // enter its key twice.
    if (m_saved.shopkeeperList.contains(seq)) return;
    const bool isStall = seq >= 0 && seq < ShopkeeperData::kStallCount;
    m_saved.shopkeeperList[seq].Init(seq, isStall ? kStallCategories[seq] : eFoodCategoryType::None, upgradeType);
    m_saved.shopkeeperKeyList.push_back(seq);
}

void GameManager::RefreshShopkeeperData() {
    // at() throws for a key without an entry, so a seat must never be in the key list alone.
    for (const int seat : m_saved.shopkeeperKeyList) m_saved.shopkeeperList.at(seat).RefreshShopkeeperData();
}

int GameManager::GetShopkeeperSeq(int seq) const {
    return seq >= 0 && seq < GetShopKepperCount() ? m_saved.shopkeeperKeyList[seq] : 0;
}

ShopkeeperData* GameManager::GetShopkeeperData(int seatSeq) {
    const auto found = m_saved.shopkeeperList.find(seatSeq);
    if (found != m_saved.shopkeeperList.end()) return &found->second;
    Log::Warning("GameManager_SaveData:: GetShopkeeperData - Not Exist Shopkeeper. seatSeq: {0}", seatSeq);
    return nullptr;
}

bool GameManager::IsPossiblePurchase(eShopkeeperType stall) const {
    // Searches the map directly, so a stall that is not there yet gives false without the warning
    // of GetShopkeeperData.
    const auto found = m_saved.shopkeeperList.find(ConvertShopkeeperTypeToShopkeeperSeq(stall));
    return found != m_saved.shopkeeperList.end() && found->second.IsPossiblePurchase();
}

int GameManager::GetFoodItemMinCount(eShopkeeperType type) {
    switch (type) {
        case eShopkeeperType::FoodMaterial: return 2;
        case eShopkeeperType::Drink:
        case eShopkeeperType::Dessert:
        case eShopkeeperType::Special: return 1;
        default: return 0;
    }
}

int GameManager::GetFoodItemMaxCount(eShopkeeperType type) {
    // Gives 2 to 4 for food materials, 1 to 2 for the other three stalls, and 0 for any other
    // type.
    return 2 * GetFoodItemMinCount(type);
}

}  // namespace solvarra
