/*
 * Reveals the logo's pieces one after another, each with its tween, fade and sound. Init hides and
 * shrinks the pieces, then joins the tick list; QN_OnUpdate shows one piece whenever the current
 * pause has run out. The piece just shown sets the wait before the next.
 */
#include "screens/title/UITitleLogo.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNTweenAnimation.h"

namespace solvarra {
namespace {

constexpr float kFirstPause = 0.1F;
constexpr float kFadeTime = 0.1F;
constexpr float kStartScale = 0.1F;

void Play(eSoundEffectType sound) {
    if (sound == eSoundEffectType::Pop) {
        SoundManager::Instance().PlayEffect_Pop(1);
    } else if (sound != eSoundEffectType::None) {
        SoundManager::Instance().PlayEffect(sound);
    }
}

}  // namespace

void UITitleLogo::Init(OnFinishedTitleAnimationCallback callback) {
    m_onFinishedTitleAnimationCallback = std::move(callback);
    for (const Piece& piece : m_pieces) {
        piece.tweenAni->SetActive(false);
        piece.tweenAni->GetNode().SetScale(kStartScale);
    }
    m_pauseTimeSeq = 0;
    m_time = 0;
    m_pauseTime = kFirstPause;
    JoinTickList();
}

void UITitleLogo::QN_OnUpdate() {
    m_time += Time::DeltaTime();
    if (m_time < m_pauseTime) return;

    const Piece& piece = m_pieces[m_pauseTimeSeq++];
    m_time = 0;
    m_pauseTime = piece.beat.pause;
    piece.tweenAni->SetActive(true);
    piece.tweenAni->PlayAnimation();
    piece.canvasGroupAni->PlayAppearAnimation(kFadeTime);
    Play(piece.beat.sound);

    // The index now equals the size after the last piece, so another tick would read past the end.
    // Leaving before the callback lets that callback call Init again and stay on the list.
    if (m_pauseTimeSeq < m_pieces.size()) return;
    LeaveTickList();
    m_onFinishedTitleAnimationCallback.RunOnce();
}

}  // namespace solvarra
