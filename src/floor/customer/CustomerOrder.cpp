/*
 * Holds one guest's order as a list with one entry per item, in the sequence drawn. Draw adds to
 * the list; the other methods search it afresh on each call, so no totals have to be kept in step.
 */
#include "floor/customer/CustomerOrder.h"

#include <algorithm>

#include "state/GameManager.h"

namespace solvarra {

bool CustomerOrder::Draw(eFoodCategoryType course) {
    if (std::ranges::count(kCourses, course) == 0) return false;
    Item item;
    if (!GameManager::Instance().GetRandomTodayItem(course, item.seq, item.index)) return false;
    // A dish number below 1 or a negative place counts as a failed draw, and nothing is stored.
    if (item.index <= 0 || item.seq < 0) return false;
    m_entries.push_back({course, item});
    return true;
}

eFoodCategoryType CustomerOrder::FirstCourse() const {
    for (const eFoodCategoryType course : kCourses) {
        if (Count(course) > 0) return course;
    }
    return eFoodCategoryType::None;
}

CustomerOrder::Item CustomerOrder::Latest(eFoodCategoryType course) const {
    const auto found = std::ranges::find(m_entries.rbegin(), m_entries.rend(), course, &Entry::course);
    return found == m_entries.rend() ? Item() : found->item;
}

int CustomerOrder::Count(eFoodCategoryType course) const {
    return static_cast<int>(std::ranges::count(m_entries, course, &Entry::course));
}

int CustomerOrder::CountUpTo(eFoodCategoryType course) const {
    int count = 0;
    for (const eFoodCategoryType earlier : kCourses) {
        count += Count(earlier);
        // With one food, two drinks and a dessert, the answer for Drink is 1 + 2 = 3. A value that
        // is no course runs through the loop and gives 0.
        if (earlier == course) return count;
    }
    return 0;
}

int CustomerOrder::Price(eFoodCategoryType course) const {
    int price = 0;
    for (const Entry& entry : m_entries) {
        if (entry.course != course) continue;
        // Looked up at the time of the call; an item that is not found adds 0.
        const FoodItemData* sold = GameManager::Instance().GetUsedTodayItemData(course, entry.item.seq);
        price += sold ? sold->price() : 0;
    }
    return price;
}

}  // namespace solvarra
