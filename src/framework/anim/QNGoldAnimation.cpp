/*
 * Takes the coin through a chain in which each stage starts the next from its callback: a move
 * from m_fromPos to m_appearPos, a hover on the timer service, a move to m_toPos and the burst.
 * With the values here that is three stretches of half a second, and y goes from 160 to 210 and
 * back to 200. The gold message is sent at the start of the chain, not at the burst.
 */
#include "framework/anim/QNGoldAnimation.h"

#include "engine/widgets/Image.h"
#include "framework/MessageManager.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kSizeFactor = 5;
constexpr float kMoveTime = 0.5F;
constexpr float kHoverTime = 0.5F;

}  // namespace

void QNGoldAnimation::PlayPaymentGoldAnimation(int index) {
    m_index = index;
    Node& coin = m_gold.GetNode();
    coin.SetActive(true);
    coin.SetSize(GameManager::GetSpriteSize(m_gold, kSizeFactor));
    // An earlier burst may have faded this image to alpha 0, so a replay has to make it visible
    // again.
    m_gold.SetColor(Color::White());
    auto& frames = coin.GetOrAdd<QNSpriteAnimation>();
    frames.SetSpriteImageArr(GameManager::Instance().GetSpriteArr("IconGold", "Icon"));
    frames.PlaySpriteAnimation();

    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_RefreshGold);
    Move(m_fromPos, m_appearPos, {this, &QNGoldAnimation::OnAppeared});
    m_effect.SetActive(false);
}

void QNGoldAnimation::Move(Vec2 from, Vec2 to, Action callback) {
    auto& move = m_gold.GetNode().GetOrAdd<QNMoveAnimation>();
    move.Init(from, to, kMoveTime);
    move.PlayAnimation(std::move(callback));
}

void QNGoldAnimation::OnAppeared() {
    QNTimerController::Instance().PlayTimerAnimation(kHoverTime, {this, &QNGoldAnimation::Settle});
}

void QNGoldAnimation::Settle() {
    Move(m_appearPos, m_toPos, {this, &QNGoldAnimation::Burst});
}

void QNGoldAnimation::Burst() {
    m_onBurstCallback();
    m_gold.GetNode().GetOrAdd<QNFadeAnimation>().PlayDisappearAnimation();
    m_effect.SetActive(true);
    m_effect.GetNode().SetLocalPosition(m_toPos);
    auto& frames = m_effect.GetNode().GetOrAdd<QNSpriteAnimation>();
    frames.PlaySpriteAnimation();
    const auto finish = [this] {
        m_effect.SetActive(false);
        m_onFinishedCallback();
    };
    frames.SetOnFinishedAnimationCallback({this, finish});
}

}  // namespace solvarra
