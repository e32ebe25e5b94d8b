/*
 * Keeps the player's gold, stock and recipe book in m_saved, with a market basket beside it.
 * Bought goods are built by MakeUnit from their table row, then go into an inventory, the recipe
 * book and the day's report, while cooked dishes take their own path through AddFood. A market
 * visit starts with SetInventoryList_Temp, continues with AddFoodItem_Temp, and ends either in
 * RefreshFoodItemList_AfterSolvarra, which writes the basket back, or in DropBasket, which leaves
 * the saved stock as it was.
 */
#include "state/GameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "state/Saturate.h"

namespace solvarra {
namespace {

constexpr float kGoldCounterDelay = 0.01F;

// A const book yields a const pointer, a mutable one a pointer through which
// SetRecipeBookRewardComplete changes the saved entry itself. Null means that this item has not
// been recorded in this grade.
template <class Book>
auto* FindEntry(Book& book, eFoodItemType itemType, eFoodGradeType grade) {
    const auto found = std::ranges::find_if(book, [&](const RecipeBookData& entry) {
        return entry.itemType() == itemType && entry.foodGradeType() == grade;
    });
    return found == book.end() ? nullptr : &*found;
}

}  // namespace

void GameManager::AddGold(int value) {
    m_saved.gold = SaturatingAdd(m_saved.gold, value);
    SoundManager::Instance().PlayEffect(eSoundEffectType::Gold);
    reportData().AddEarnGold(dayCount(), value);
}

void GameManager::MinusGold(int value) {
    QNTimerController::Instance().PlayTimerAnimation(kGoldCounterDelay, {this, &GameManager::PlayEffect_Goldcounter});
    // The subtraction runs in 64 bits, so it cannot overflow before the result is narrowed.
    // Spending 50 with 30 in hand gives -20, which becomes 0, while the report still takes the
    // full 50.
    m_saved.gold = std::max(0, Saturate(std::int64_t{m_saved.gold} - value));
    reportData().AddUseGold(dayCount(), value);
}

void GameManager::PlayEffect_Goldcounter() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::GoldCounter);
}

// Number and price come from the table row, type and grade from the caller. The suffix merely
// completes the method name in the warning. An empty result tells the caller to add nothing.
std::optional<FoodItemData> GameManager::MakeUnit(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade,
                                                  std::string_view suffix) const {
    if (!IsMarketCategory(category)) return std::nullopt;
    const FoodItemData* row = GetItemXMLData(category, type);
    if (!row) {
        Log::Warning("GameManager_SaveData::Add{0}{1} - data is null. foodItemType : {2}", category, suffix, type);
        return std::nullopt;
    }
    FoodItemData unit;
    unit.Init(row->index(), category, type, grade, row->price());
    return unit;
}

void GameManager::AddFoodItem(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade) {
    const std::optional<FoodItemData> unit = MakeUnit(category, type, grade, "");
    if (!unit) return;
    m_saved.inventories.Add(category, *unit);
    AddFoodRecipeBook(type, grade);
    switch (category) {
        case eFoodCategoryType::Drink: reportData().AddDrinkPurchase(dayCount(), 1); break;
        case eFoodCategoryType::Dessert: reportData().AddDessertPurchase(dayCount(), 1); break;
        // MakeUnit has let through just the three market categories, so what is left here is
        // FoodMaterial.
        default: reportData().AddFoodMaterialPurchase(dayCount(), 1);
    }
}

void GameManager::AddFood(eFoodCategoryType category, eFoodGradeType grade, int foodIndex) {
    const std::optional<FoodData> recipe = GetFoodXMLData(foodIndex);
    if (!recipe) {
        Log::Warning("GameManager_SaveData:: AddFood - data is null. foodIndex: {0}", foodIndex);
        return;
    }
    FoodItemData dish;
    dish.Init(foodIndex, category, eFoodItemType::Food, grade, recipe->GetPrice(grade));
    // The list is Food whatever the category argument says; that argument is merely stored in the
    // dish.
    m_saved.inventories.Add(eFoodCategoryType::Food, dish);
    // Every dish has the item type Food, so the dish number stands in for it here. Otherwise all
    // dishes of one grade would share a single entry.
    AddFoodRecipeBook(static_cast<eFoodItemType>(foodIndex), grade);
    // Normal counts towards CookFood, Rare and SuperRare towards CookFoodRare, and None towards
    // neither.
    if (grade >= eFoodGradeType::Normal) {
        AddQuestCount(grade == eFoodGradeType::Normal ? eQuestType::CookFood : eQuestType::CookFoodRare, 1);
    }
    reportData().AddFood(dayCount(), 1);
}

// Takes matching units from the front of the list. If there are fewer than count, all of them go
// and nothing reports the shortfall; a count of zero or less removes nothing.
void GameManager::RemoveFoodMaterial(eFoodItemType type, eFoodGradeType grade, int count) {
    Inventory& materials = m_saved.inventories[eFoodCategoryType::FoodMaterial];
    for (auto unit = materials.begin(); unit != materials.end() && count > 0;) {
        if ((*unit)->foodItemType() == type && (*unit)->foodGradeType() == grade) {
            // erase returns the unit after the removed one, so stepping on as well would skip a
            // unit.
            unit = materials.erase(unit);
            --count;
        } else {
            ++unit;
        }
    }
}

const FoodItemData* GameManager::GetFoodItemData_AtInventory(eFoodCategoryType category, int seq) const {
    return m_saved.inventories.At(category, seq);
}

void GameManager::SetInventoryList_Temp() {
    m_basket = {};
    for (const eFoodCategoryType category : kMarketCategories) {
        // Add makes a new unit from the value, so the basket shares no entries with the saved
        // inventory.
        for (const auto& unit : m_saved.inventories[category]) m_basket.Add(category, *unit);
    }
    m_isBasketInUse = true;
}

void GameManager::AddFoodItem_Temp(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade) {
    // Neither the recipe book nor the report hears of the unit until the basket is written back.
    if (const auto unit = MakeUnit(category, type, grade, "_Temp")) m_basket.Add(category, *unit);
}

// Replaces the saved stock, so the basket must have been filled by SetInventoryList_Temp first; an
// empty basket would wipe all three lists.
void GameManager::RefreshFoodItemList_AfterSolvarra() {
    for (const eFoodCategoryType category : kMarketCategories) {
        m_saved.inventories[category].clear();
        // Going through AddFoodItem rebuilds each unit from its table row and enters new finds in
        // the recipe book. It writes to m_saved alone, so the basket can be walked meanwhile.
        for (const auto& unit : m_basket[category]) AddFoodItem(category, unit->foodItemType(), unit->foodGradeType());
    }
    DropBasket();
}

void GameManager::DropBasket() {
    m_basket = {};
    m_isBasketInUse = false;
}

const FoodItemData* GameManager::GetFoodItemData_AtInventory_Temp(eFoodCategoryType category, int seq) const {
    return m_basket.At(category, seq);
}

void GameManager::AddFoodRecipeBook(eFoodItemType itemType, eFoodGradeType grade) {
    if (!CheckExistRecipeBook(itemType, grade)) m_saved.recipeBookList.emplace_back(itemType, grade);
}

bool GameManager::CheckExistRecipeBook(eFoodItemType itemType, eFoodGradeType grade) const {
    return FindEntry(m_saved.recipeBookList, itemType, grade) != nullptr;
}

bool GameManager::CheckRecipeBookRewardExist() const {
    return std::ranges::any_of(m_saved.recipeBookList, &RecipeBookData::isReward);
}

bool GameManager::CheckRecipeBook_PossibleReward(eFoodCategoryType category) const {
    return std::ranges::any_of(m_saved.recipeBookList, [category](const RecipeBookData& entry) {
        // Dishes are stored by dish number, so one range test serves every category. An unknown
        // category has an empty range and gives false.
        return ItemsOf(category).Contains(ToInt(entry.itemType())) && entry.isReward() && !entry.isRewardComplete();
    });
}

bool GameManager::CheckRecipeBook_AlreadyRewardComplete(eFoodItemType itemType, eFoodGradeType grade) const {
    const RecipeBookData* entry = FindEntry(m_saved.recipeBookList, itemType, grade);
    return entry && entry->isRewardComplete();
}

void GameManager::SetRecipeBookRewardComplete(eFoodItemType itemType, eFoodGradeType grade) {
    if (RecipeBookData* entry = FindEntry(m_saved.recipeBookList, itemType, grade)) entry->SetFoodRewardComplete();
}

}  // namespace solvarra
