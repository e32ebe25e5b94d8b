/*
 * Records purchases and answers what they are worth and what comes next. The saved list holds one
 * entry per bought type with the seq of its highest row, counted from 0; a type without an entry
 * has seq -1. Effects are looked up from that row downwards. Prices are gathered from type to
 * group to all groups, and on the way kNothingToBuy, for what is used up, must stay distinct from
 * 0, for a price left open.
 */
#include "state/GameManager.h"

#include <algorithm>

namespace solvarra {
namespace {

/// Stands in for the cheapest upgrade when a table leaves a price open.
constexpr int kFallbackPrice = 10;

/// The lower of two prices, passing over what has nothing to buy.
int Cheaper(int lowest, int price) {
    // kNothingToBuy is a marker and must not reach std::min as if it were a price; it comes out
    // only if both sides carry it.
    if (price == GameManager::kNothingToBuy) return lowest;
    return lowest == GameManager::kNothingToBuy ? price : std::min(lowest, price);
}

}  // namespace

// The first purchase stores seq 0 and each further one adds 1 up to the last row, so a type with
// three rows stops at 2. It takes no gold, and the quest counts the call even if the list did not
// change.
void GameManager::AddUpgrade(eUpgradeType type, bool addQuest) {
    if (UpgradeGroupOf(type) != eUpgradeType::None) {
        const auto bought = std::ranges::find(m_saved.upgradeSeqList, type, &BoughtUpgrade::type);
        if (bought == m_saved.upgradeSeqList.end()) {
            m_saved.upgradeSeqList.push_back({type, 0});
        } else if (bought->seq + 1 < std::ssize(UpgradeRows(type))) {
            ++bought->seq;
        }
    }
    if (addQuest) AddQuestCount(eQuestType::Upgrade, 1);
}

int GameManager::GetUpgradeSeq(eUpgradeType type) const {
    const auto bought = std::ranges::find(m_saved.upgradeSeqList, type, &BoughtUpgrade::type);
    return bought == m_saved.upgradeSeqList.end() ? -1 : bought->seq;
}

const UpgradeData* GameManager::GetUpgradeXMLData(eUpgradeType type) const {
    const int seq = GetUpgradeSeq(type);
    // Returns early because asking the table for row -1 would log a warning, although having
    // bought nothing is normal.
    return seq < 0 ? nullptr : GetUpgradeXMLData(type, seq);
}

const UpgradeData* GameManager::GetUpgradeXMLData(eUpgradeType type, eUpgradeRewardType effect) const {
    const int seq = GetUpgradeSeq(type);
    return seq < 0 ? nullptr : GetUpgradeXMLData(type, effect, seq);
}

bool GameManager::CheckExistUpgradeXmlData(eUpgradeType type, eUpgradeRewardType effect) const {
    // Uses FindUpgradeEffect, which does not warn, so a type not yet bought can be passed on with
    // seq -1.
    return FindUpgradeEffect(type, effect, GetUpgradeSeq(type)) != nullptr;
}

float GameManager::GetUpgradeValue(eUpgradeType type, eUpgradeRewardType effect) const {
    const UpgradeData* row = FindUpgradeEffect(type, effect, GetUpgradeSeq(type));
    return row ? row->rewardValue() : 0;
}

float GameManager::GetUpgradeValueMin(eUpgradeType type, eUpgradeRewardType effect) const {
    const UpgradeData* row = FindUpgradeEffect(type, effect, GetUpgradeSeq(type));
    return row ? row->rewardValueMin() : 0;
}

float GameManager::GetUpgradeValueMax(eUpgradeType type, eUpgradeRewardType effect) const {
    const UpgradeData* row = FindUpgradeEffect(type, effect, GetUpgradeSeq(type));
    return row ? row->rewardValueMax() : 0;
}

int GameManager::GetWholeUpgradeValue(eUpgradeType type, eUpgradeRewardType effect) const {
    // Cuts off the fraction: 2.9 counts as 2.
    return static_cast<int>(GetUpgradeValue(type, effect));
}

int GameManager::GetUpgradeLevel(eUpgradeType type) const {
    const UpgradeData* row = GetUpgradeXMLData(type);
    return row ? row->level() : 0;
}

int GameManager::GetUpgradeNextPrice(eUpgradeType type) const {
    const int next = GetUpgradeNextSeq(type);
    // A type without rows is a table that leaves its price open, not one that is used up.
    if (GetUpgradeDataListCount(type) > 0 && CheckFinishedUpgrade(type, next)) return kNothingToBuy;
    const UpgradeData* row = GetUpgradeXMLData(type, next);
    return row ? row->itemPrice() : 0;
}

int GameManager::GetLowestNextPrice(eUpgradeType group, eUpgradeType groupEnd) const {
    int lowest = kNothingToBuy;
    // Both ends are left out. The types of a group must therefore lie without gaps between the
    // group's own value and its _Count, or the cast yields a number that is no type.
    for (int type = ToInt(group) + 1; type < ToInt(groupEnd); ++type) {
        lowest = Cheaper(lowest, GetUpgradeNextPrice(static_cast<eUpgradeType>(type)));
    }
    return lowest;
}

int GameManager::GetLowUpgradeNextPrice_MyCharacter() const {
    return GetLowestNextPrice(eUpgradeType::MyCharacter, eUpgradeType::MyCharacter_Count);
}

int GameManager::GetLowUpgradeNextPrice_Restaurant() const {
    return GetLowestNextPrice(eUpgradeType::Restaurant, eUpgradeType::Restaurant_Count);
}

int GameManager::GetLowUpgradeNextPrice_Market() const {
    return GetLowestNextPrice(eUpgradeType::Market, eUpgradeType::Market_Count);
}

int GameManager::GetLowUpgradeNextPrice() const {
    int lowest = kNothingToBuy;
    for (const int price :
         {GetLowUpgradeNextPrice_MyCharacter(), GetLowUpgradeNextPrice_Restaurant(), GetLowUpgradeNextPrice_Market()}) {
        lowest = Cheaper(lowest, price);
    }
    // One open price of 0 undercuts every positive price, so it decides the result, which then
    // becomes 10.
    return lowest == 0 ? kFallbackPrice : lowest;
}

bool GameManager::CheckUpgradePossible() const {
    const int lowest = GetLowUpgradeNextPrice();
    return lowest != kNothingToBuy && gold() >= lowest;
}

bool GameManager::CheckUpgradePossible(eUpgradeType type) const {
    // An open price of 0 does not count as affordable here, whereas the overload without a type
    // falls back to 10.
    const auto affordable = [this](int price) { return price > 0 && gold() >= price; };
    // The answer is for the whole group of the type: it is true as soon as the cheapest next
    // upgrade in that group can be paid.
    switch (UpgradeGroupOf(type)) {
        case eUpgradeType::MyCharacter: return affordable(GetLowUpgradeNextPrice_MyCharacter());
        case eUpgradeType::Restaurant: return affordable(GetLowUpgradeNextPrice_Restaurant());
        case eUpgradeType::Market: return affordable(GetLowUpgradeNextPrice_Market());
        default: return false;
    }
}

}  // namespace solvarra
