/*
 * Turns a reward into a burst of pooled coins and closes when the last one is done. Show has to
 * come before Init, because it empties the pool from which Init picks the first and last coins.
 * The first coin's callbacks lift the dimming and refresh the gold in the menu, and the last
 * coin's callback closes the popup.
 */
#include "popups/common/RewardEffectPopup.h"

#include <algorithm>

#include "framework/MessageManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "popups/common/RewardEffectPopupItem.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kMostCoinsOfASize = 20;
constexpr int kLargestBigCoinValue = 10'000'000;
constexpr float kSmallCoinMultiple = 5;
constexpr float kBigCoinMultiple = 7;
constexpr float kDimSeconds = 0.2F;
constexpr Vec2 kGoldIconPos{-315, 405};
constexpr Vec2 kMarketGoldIconPos{-315, 485};

}  // namespace

// Up to 100, the amount is shown in small coins alone. Above that, a big coin's value grows
// tenfold until at most 100 are needed, or the value reaches its limit. For 1234 it becomes 100,
// which gives 12 big coins and a rest of 34, cut to 20 small ones. An amount above zero gives at
// least one coin.
CoinCounts SplitIntoCoins(int amount) {
    constexpr int kLeadingDigitsLimit = 100;
    if (amount <= kLeadingDigitsLimit) return {.small = std::clamp(amount, 0, kMostCoinsOfASize)};
    int bigValue = 10;
    while (bigValue < kLargestBigCoinValue && amount > bigValue * kLeadingDigitsLimit) bigValue *= 10;
    return {std::min(amount / bigValue, kMostCoinsOfASize), std::min(amount % bigValue, kMostCoinsOfASize)};
}

void RewardEffectPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_checkBackKeyPassesOver = true;
    m_backgroundBlackGroupCanvasAni->Init(0);
    m_itemList.ReturnAll();
}

void RewardEffectPopup::Init(eRewardType rewardType, int amount) {
    if (amount <= 0) {
        After(0, {this, &RewardEffectPopup::Close});
        return;
    }
    m_owesRefresh = rewardType == eRewardType::Gold;
    m_backgroundBlackGroupCanvasAni->PlayAppearAnimation(kDimSeconds);
    SoundManager::Instance().PlayEffect(eSoundEffectType::CoinDrop);

    const bool atMarket = GameManager::Instance().currentUIType() == eUIType::Solvarra;
    const CoinCounts coins = SplitIntoCoins(amount);
    // The small coins come first, so the first coin in the pool is a small one whenever there are
    // any.
    for (int i = 0; i < coins.small + coins.big; ++i) {
        GetItem().PlayRewardEffectAnimation(rewardType, "IconGold", atMarket ? kMarketGoldIconPos : kGoldIconPos,
                                            i < coins.small ? kSmallCoinMultiple : kBigCoinMultiple);
    }

    // There is a first coin because the amount is above zero. The callbacks have to be set after
    // PlayRewardEffectAnimation, which clears them.
    RewardEffectPopupItem& first = *m_itemList.Used().front();
    first.SetStartMoveToUpAnimationCallback({this, &RewardEffectPopup::DisappearBackgroundBlackAnimation});
    first.SetOnFinishedMoveToTopCallback({this, &RewardEffectPopup::OnFinishedMoveToTopAnimation});
    m_itemList.Used().back()->SetOnFinishedCallback({this, &RewardEffectPopup::Close});
}

void RewardEffectPopup::Close() {
    // The last coin can be done before the first has landed.
    OnFinishedMoveToTopAnimation();
    PopupBase::Close();
}

RewardEffectPopupItem& RewardEffectPopup::GetItem() {
    return m_itemList.Take(*m_backgroundGroupRT, Format("RewardEffectPopupItem{0:00}", m_itemList.Count()));
}

void RewardEffectPopup::DisappearBackgroundBlackAnimation() {
    m_backgroundBlackGroupCanvasAni->PlayDisappearAnimation(kDimSeconds);
}

void RewardEffectPopup::OnFinishedMoveToTopAnimation() {
    // Reached both from the first landing and from Close. The exchange clears the flag as it reads
    // it, so the message goes out once, and not at all for rewards other than gold.
    if (std::exchange(m_owesRefresh, false)) Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_RefreshGold);
}

}  // namespace solvarra
