/*
 * Sends up to ten coins from one spot to the counter, reports the reward when the last one started
 * has finished, and then closes.
 */
#include "popups/effects/CoinEffectPopup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "framework/MessageManager.h"
#include "framework/SoundManager.h"
#include "popups/effects/CoinEffectItem.h"
#include "state/GameManager.h"

namespace solvarra {

void CoinEffectPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_checkBackKeyPassesOver = true;
}

void CoinEffectPopup::PlayCoins(Vec2 from, eRewardType rewardType, int rewardCount) {
    m_rewardCount = rewardCount;
    for (CoinEffectItem* coin : m_itemArr) coin->SetActive(false);
    // With no coin to wait for, it would stay open for good.
    if (rewardCount <= 0) {
        OnFinishedAnimation();
        return;
    }

    SoundManager::Instance().PlayEffect(eSoundEffectType::CoinDrop);
    m_groupRT->SetLocalPosition(from);
    // Relative to the group, which now stands at `from`: a counter at {0, 100} seen from {-200,
    // -300} is at {200, 400}.
    const Vec2 toCounter = GameManager::Instance().GetCounterPosition() - from;
    const Action finish{this, &CoinEffectPopup::OnFinishedAnimation};
    // A reward of 12 still shows ten coins, though the message carries the full 12. The cast
    // relies on the check above, as a negative count would turn into a huge one.
    const std::size_t count = std::min(m_itemArr.size(), static_cast<std::size_t>(rewardCount));
    for (std::size_t i = 0; i < count; ++i) {
        m_itemArr[i]->SetActive(true);
        m_itemArr[i]->PlayRewardEffectAnimation(rewardType, toCounter, i + 1 == count ? finish : nullptr);
    }
}

void CoinEffectPopup::OnFinishedAnimation() {
    Send(eMessageReceiver::UIMyRestaurant, eMessageType::UIMyRestaurant_AddGoldCounter, m_rewardCount);
    Close();
}

}  // namespace solvarra
