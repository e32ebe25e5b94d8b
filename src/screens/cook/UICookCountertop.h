#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "state/items/FoodData.h"

namespace solvarra {

class ItemPicture;
class Label;
class UICookCountertopItem;

/// The slots that ingredients are put on, and the preview of the dish that they would make.
class UICookCountertop : public Component {
public:
    /// One rare slot makes a dish Rare and two make it SuperRare. Any other number leaves it Normal.
    static eFoodGradeType GradeOfRareCount(int rareCount);

    void Build(Node& root);

    /// Empties every slot, and locks those that have not been bought.
    void Refresh();
    /// Unlocks the slot that was bought last.
    void AddCounterTop();
    /// Null if there is no such slot.
    UICookCountertopItem* GetCountertopItem(int countertopSeq) const;
    const std::vector<UICookCountertopItem*>& Slots() const { return m_cookCountertopItemArr; }

    /// The ingredients on it, in the order of their slots.
    std::vector<eFoodItemType> GetCountertopItemList() const;
    /// Nothing, with a warning, if they make no dish.
    std::optional<FoodData> FindRecipe() const;
    int GetCountertopItemGradeRareCount() const;
    eFoodGradeType GetResultFoodGradeType() const { return GradeOfRareCount(GetCountertopItemGradeRareCount()); }
    /// What the slot with the fewest units allows; -1 if all are empty.
    int GetMaximumNumberOfFood() const;
    /// Whether anything lies on it.
    bool CheckReady_CountertopCount() const { return GetMaximumNumberOfFood() > 0; }
    /// Whether the slots in use hold equally many.
    bool CheckEquals_CountertopCount() const;

    void RefreshResultFood();
    void OnClickResultFood() const;

private:
    std::vector<UICookCountertopItem*> m_cookCountertopItemArr;
    ItemPicture* m_picture = nullptr;
    Node* m_foodQuestionIcon = nullptr;
    Node* m_foodInformationIcon = nullptr;
    Label* m_foodCount = nullptr;
    /// The previewed dish if the player has cooked it in this grade before, or else 0.
    int m_tempResultFoodIndex = 0;
};

}  // namespace solvarra
