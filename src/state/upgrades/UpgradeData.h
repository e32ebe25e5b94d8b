#pragma once

#include <string>

#include "state/items/ItemTypes.h"
#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

/// One level of an upgrade. Its value is the total that the effect has reached, not a step.
class UpgradeData {
public:
    UpgradeData(int index, eUpgradeType itemType, int itemPrice, int level, eUpgradeRewardType rewardType, float value);
    UpgradeData(int index, eUpgradeType itemType, int itemPrice, int level, eUpgradeRewardType rewardType, float min,
                float max);

    int index() const { return m_index; }
    eUpgradeType itemType() const { return m_itemType; }
    int itemPrice() const { return m_itemPrice; }
    int level() const { return m_level; }
    eUpgradeRewardType rewardType() const { return m_rewardType; }
    float rewardValue() const { return m_rewardValue; }
    float rewardValueMin() const { return m_rewardValueMin; }
    float rewardValueMax() const { return m_rewardValueMax; }

    std::string GetSpriteName() const;
    std::string GetGroupSpriteName() const;
    std::string GetName() const;
    std::string GetNameLevel() const;
    std::string GetDesc() const;
    /// The name of the item whose number is this level's value, if there is one.
    std::string GetItemName() const;

private:
    bool AddsCountertop() const;
    /// The category of the item that this level puts on a stall; `None` if it does something else.
    eFoodCategoryType NewItemCategory() const;

    int m_index;
    eUpgradeType m_itemType;
    int m_itemPrice;
    int m_level;
    eUpgradeRewardType m_rewardType;
    float m_rewardValue = 0;
    float m_rewardValueMin = 0;
    float m_rewardValueMax = 0;
};

}  // namespace solvarra
