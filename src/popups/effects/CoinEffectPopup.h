#pragma once

#include <array>

#include "framework/PopupBase.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class CoinEffectItem;

/// Coins that burst out somewhere on the floor and fly to the counter, which is then told how much has arrived. It
/// takes no taps, and several may play at once.
class CoinEffectPopup : public PopupBase {
public:
    void Build(Node& root);
    void Show() override;

protected:
    /// One coin for each piece of gold, as far as there are coins.
    void PlayCoins(Vec2 from, eRewardType rewardType, int rewardCount);

private:
    void OnFinishedAnimation();

    Node* m_groupRT = nullptr;
    std::array<CoinEffectItem*, 10> m_itemArr{};
    int m_rewardCount = 0;
};

}  // namespace solvarra
