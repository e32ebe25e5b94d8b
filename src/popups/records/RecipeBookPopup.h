#pragma once

#include <vector>

#include "framework/TapToClosePopup.h"
#include "framework/kit/Pool.h"
#include "popups/records/RecipeBookItem.h"

namespace solvarra {

class BadgedTab;
class ScrollView;

/// Everything that the player has cooked or bought, and the rewards for it.
class RecipeBookPopup : public TapToClosePopup {
public:
    /// The book's entries of a category as they are listed: those whose reward waits come first.
    static std::vector<RecipeBookEntry> SortedEntries(eFoodCategoryType category);

    void Build(Node& root);
    void Show() override;

private:
    struct RecipeBookMenu {
        eFoodCategoryType foodCategoryType;
        BadgedTab* tab;
    };

    void OnClickMenu(eFoodCategoryType menuType);
    void RefreshList(eFoodCategoryType menuType);
    template <class Row>
    void FillRows(Pool<Row>& rows);
    void RefreshIconGold();

    std::vector<RecipeBookMenu> m_menuList;
    ScrollView* m_list = nullptr;
    /// Stands in an empty list.
    Node* m_emptyGroup = nullptr;
    eFoodCategoryType m_currentMenuType = eFoodCategoryType::Food;
    Pool<RecipeBookFoodItem> m_foodList;
    Pool<RecipeBookItem> m_itemList;
};

}  // namespace solvarra
