/*
 * Hands out the day's dishes, drinks and desserts to guests. SetTodayItemList has to run first: it
 * fills the menu from the inventories, sorted by grade. Each draw then moves an item from
 * m_todayMenu to m_usedToday and adds it to the day's sold figures.
 */
#include "state/GameManager.h"

#include <algorithm>
#include <functional>

#include "platform/Random.h"

namespace solvarra {
namespace {

constexpr eFoodCategoryType kCourses[] = {eFoodCategoryType::Food, eFoodCategoryType::Drink,
                                          eFoodCategoryType::Dessert};

}  // namespace

void GameManager::SetTodayItemList() {
    m_usedToday = {};
    for (const eFoodCategoryType course : kCourses) {
        m_todayMenu[course] = m_saved.inventories[course];
        // Best grade first, which GetRandomTodayItem relies on when it looks at the front alone.
        std::ranges::stable_sort(m_todayMenu[course], std::greater(), &FoodItemData::foodGradeType);
    }
}

bool GameManager::GetRandomTodayItem(eFoodCategoryType category, int& orderSeq, int& index) {
    const int count = m_todayMenu.Count(category);
    // With the course sold out, orderSeq and index are left untouched.
    if (count == 0) return false;

    // Guests take the rare things first.
    Inventory& menu = m_todayMenu[category];
    // If the front is below Rare, so is the rest. With 2 Rare and 3 Normal items the first two
    // calls take the Rare ones and the third picks any Normal one.
    const auto order =
        menu.begin() + (menu.front()->foodGradeType() >= eFoodGradeType::Rare ? 0 : Random::Int(0, count));
    // Read before the push, so it is the item's position in m_usedToday, ready for
    // GetUsedTodayItemData.
    orderSeq = m_usedToday.Count(category);
    index = (*order)->index();
    m_usedToday[category].push_back(*order);
    // Comes last, since erasing invalidates `order`.
    menu.erase(order);

    switch (category) {
        case eFoodCategoryType::Drink: reportData().AddDrinkSold(dayCount(), 1); break;
        case eFoodCategoryType::Dessert: reportData().AddDessertSold(dayCount(), 1); break;
        default: reportData().AddFoodSold(dayCount(), 1);
    }
    return true;
}

bool GameManager::GetRandomTodayFood(int& orderSeq, int& index) {
    return GetRandomTodayItem(eFoodCategoryType::Food, orderSeq, index);
}

bool GameManager::GetRandomTodayDrink(int& orderSeq, int& index) {
    return GetRandomTodayItem(eFoodCategoryType::Drink, orderSeq, index);
}

bool GameManager::GetRandomTodayDessert(int& orderSeq, int& index) {
    return GetRandomTodayItem(eFoodCategoryType::Dessert, orderSeq, index);
}

const FoodItemData* GameManager::GetUsedTodayItemData(eFoodCategoryType category, int orderSeq) const {
    return m_usedToday.At(category, orderSeq);
}

int GameManager::GetTodayItemListCount() const {
    int count = 0;
    for (const eFoodCategoryType course : kCourses) count += m_todayMenu.Count(course);
    return count;
}

}  // namespace solvarra
