/*
 * Plays one coin animation with its sounds and reports the index back once. Build must create the
 * coin before Awake attaches callbacks to it.
 */
#include "screens/menu/UIMenuPaymentGoldItem.h"

#include "framework/SoundManager.h"
#include "framework/anim/QNGoldAnimation.h"

namespace solvarra {

void UIMenuPaymentGoldItem::Build(Node& root) {
    m_coin = &QNGoldAnimation::Create(root, "Coin");
}

void UIMenuPaymentGoldItem::Awake() {
    m_coin->m_onBurstCallback = {this, [] { SoundManager::Instance().PlayEffect(eSoundEffectType::GoldCounter); }};
    m_coin->m_onFinishedCallback = {this, [this] { m_onFinishedPaymentGoldCallback.RunOnce(m_coin->Index()); }};
}

void UIMenuPaymentGoldItem::PlayPaymentGoldAnimation(int index, OnFinishedPaymentGoldCallback callback) {
    // Stored before the animation starts, so the finish handler finds it; a new call replaces one
    // still pending.
    m_onFinishedPaymentGoldCallback = std::move(callback);
    SoundManager::Instance().PlayEffect(eSoundEffectType::Twinkle);
    m_coin->PlayPaymentGoldAnimation(index);
}

}  // namespace solvarra
