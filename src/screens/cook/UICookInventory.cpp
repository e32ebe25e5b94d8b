/*
 * Fills the kitchen's pantry: one cell for each stored ingredient, then the free places, then a
 * cell that offers more room while the capacity is below its maximum. A cell's index in
 * m_inventoryItemList is its place, and cells are hidden and reused between refreshes.
 * RefreshInventoryList redoes them all, while RefreshAddInventoryItem starts at the capacity
 * remembered in m_inventoryCapacity.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "popups/food/StockUpgrades.h"
#include "screens/cook/UICook.h"
#include "screens/cook/UICookInventoryItem.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr float kContentWidth = 660;
constexpr float kLeastContentHeight = 250;

}  // namespace

UICookInventoryItem& UICook::GetInventoryItem(int seq) {
    // A place past the end creates every cell up to it: with 3 cells, seq 5 adds three.
    while (seq >= std::ssize(m_inventoryItemList)) {
        m_inventoryItemList.push_back(&Instantiate<UICookInventoryItem>(m_inventoryScrollView->Content(), "Box"));
    }
    UICookInventoryItem& cell = *m_inventoryItemList[static_cast<std::size_t>(seq)];
    cell.SetActive(true);
    return cell;
}

UICookInventoryItem* UICook::GetInventoryItem_Empty(eFoodItemType type) const {
    const auto found = std::ranges::find_if(m_inventoryItemList,
                                            [type](const UICookInventoryItem* cell) { return cell->Misses(type); });
    return found == m_inventoryItemList.end() ? nullptr : *found;
}

void UICook::RefreshInventoryList() {
    // A shorter list than last time would otherwise leave old cells showing; GetInventoryItem
    // switches on those still needed.
    for (UICookInventoryItem* cell : m_inventoryItemList) cell->SetActive(false);
    const GameManager& game = GameManager::Instance();
    const int count = std::min(game.GetFoodMaterialListCount(), game.foodMaterialInventoryCapacity());
    for (int seq = 0; seq < count; ++seq) {
        const FoodItemData& unit = *game.GetFoodItemData_AtInventory(eFoodCategoryType::FoodMaterial, seq);
        GetInventoryItem(seq).Init(seq, unit.foodItemType(), unit.foodGradeType(),
                                   {this, &UICook::OnClickInventoryItem});
    }
    ShowFreePlaces(count);
}

void UICook::RefreshAddInventoryItem() {
    if (GameManager::Instance().foodMaterialInventoryCapacity() > m_inventoryCapacity) {
        // The old capacity is also the place of the cell that offered more room. Going from 8 to
        // 12, cell 8 turns into a free place along with 9 to 11, and cells before it stay as they
        // are.
        ShowFreePlaces(m_inventoryCapacity);
    }
}

void UICook::ShowFreePlaces(int fromSeq) {
    const GameManager& game = GameManager::Instance();
    m_inventoryCapacity = game.foodMaterialInventoryCapacity();
    for (int seq = fromSeq; seq < m_inventoryCapacity; ++seq) GetInventoryItem(seq).InitEmpty(seq);
    if (m_inventoryCapacity < game.GetInventoryCapacityMax(eFoodCategoryType::FoodMaterial)) {
        GetInventoryItem(m_inventoryCapacity)
            .InitStandbyAdd(m_inventoryCapacity, {this, &UICook::OnClickInventoryItemAdd});
    }
    RepositionInventoryItemList();
}

// Sizes the content by the whole list, hidden cells included, and gives each cell the grid
// position of its index.
void UICook::RepositionInventoryItemList() {
    // A full last row is followed by a spare one.
    const int rows = static_cast<int>(m_inventoryItemList.size()) / StockBox::kColumns + 1;
    const float height = std::max(kLeastContentHeight, static_cast<float>(rows) * INVENTORY_ITEM_HEIGHT);
    Node& content = m_inventoryScrollView->Content();
    content.SetSize({kContentWidth, height});
    content.SetAnchoredPosition({0, -height / 2});
    m_inventoryScrollView->StopMoving();

    int seq = 0;
    for (const UICookInventoryItem* cell : m_inventoryItemList) {
        cell->GetNode().SetLocalPosition(
            StockBox::GridPosition(seq++, {INVENTORY_ITEM_WIDTH, INVENTORY_ITEM_HEIGHT}, height));
    }
}

void UICook::OnClickInventoryItemAdd(int /*inventorySeq*/) {
    ShowRestaurantUpgrade(eUpgradeType::Restaurant_FoodMaterialInventory, {this, &UICook::RefreshAddInventoryItem});
}

}  // namespace solvarra
