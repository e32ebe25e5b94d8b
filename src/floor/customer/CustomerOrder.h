#pragma once

#include <array>
#include <vector>

#include "state/items/ItemTypes.h"

namespace solvarra {

/// What one guest has taken off today's menu.
class CustomerOrder {
public:
    /// In the order in which they are eaten.
    static constexpr std::array kCourses{eFoodCategoryType::Food, eFoodCategoryType::Drink, eFoodCategoryType::Dessert};

    struct Item {
        /// The dish or item number.
        int index = -1;
        /// Its place among today's sold items.
        int seq = -1;
    };

    /// Orders one more of a course. False if it is sold out, or no course.
    bool Draw(eFoodCategoryType course);

    /// The first course that has an item; `None` for an empty order.
    eFoodCategoryType FirstCourse() const;
    /// The newest item of a course; both numbers are -1 if it has none.
    Item Latest(eFoodCategoryType course) const;
    int Count(eFoodCategoryType course) const;
    /// The items of this course and those before it.
    int CountUpTo(eFoodCategoryType course) const;
    int Price(eFoodCategoryType course) const;

private:
    struct Entry {
        eFoodCategoryType course;
        Item item;
    };

    std::vector<Entry> m_entries;
};

}  // namespace solvarra
