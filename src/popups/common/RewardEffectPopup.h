#pragma once

#include "framework/PopupBase.h"
#include "framework/kit/Pool.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class QNCanvasGroupAnimation;
class RewardEffectPopupItem;

/// The coins that stand for an amount of gold.
struct CoinCounts {
    int big = 0;
    int small = 0;

    bool operator==(const CoinCounts&) const = default;
};

/// The amount's leading digits become big coins and the rest small ones, at most twenty of each.
CoinCounts SplitIntoCoins(int amount);

/// A burst of coins that fly to the menu bar, whose gold counts up when the first one arrives. It closes by itself.
class RewardEffectPopup : public PopupBase {
public:
    void Build(Node& root);
    void Show() override;
    void Close() override;

    /// Never closes before it returns, so the close callback may be set afterwards.
    void Init(eRewardType rewardType, int amount);

private:
    RewardEffectPopupItem& GetItem();
    void DisappearBackgroundBlackAnimation();
    void OnFinishedMoveToTopAnimation();

    QNCanvasGroupAnimation* m_backgroundBlackGroupCanvasAni = nullptr;
    Node* m_backgroundGroupRT = nullptr;
    Pool<RewardEffectPopupItem> m_itemList;
    /// Gold is on its way, and the menu bar has not been told yet.
    bool m_owesRefresh = false;
};

}  // namespace solvarra
