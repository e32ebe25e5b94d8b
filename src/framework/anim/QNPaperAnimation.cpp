/*
 * Keeps a ring of pieces in play: five start together after a short pause, then Advance starts the
 * next one after each random wait. m_seq goes round the ring, so a slot comes up again once all
 * the others have had their turn.
 */
#include "framework/anim/QNPaperAnimation.h"

#include "engine/core/Log.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNPaperAnimationItem.h"
#include "platform/Random.h"

namespace solvarra {
namespace {

constexpr std::size_t kOpeningPieces = 5;
constexpr float kOpeningPause = 0.5F;
constexpr float kFadeTime = 0.2F;
constexpr float kShortestWait = 0.2F;
constexpr float kLongestWait = 0.4F;

}  // namespace

void QNPaperAnimation::PlayPaperEffectAnimation(float pauseTime) {
    // With at least five slots the opening takes none of them twice, and the ring's modulo is not
    // by zero.
    if (m_itemArr.size() < kOpeningPieces) {
        Log::Warning("QNPaperAnimation:: PlayPaperEffectAnimation - ani is null.");
        return;
    }
    HidePieces();
    if (pauseTime > 0) {
        m_pending.After(pauseTime, [this] { Start(); });
    } else {
        Start();
    }
}

void QNPaperAnimation::StopPaperEffectAnimation() {
    GetNode().GetOrAdd<QNCanvasGroupAnimation>().PlayDisappearAnimation(kFadeTime);
    // Without this, a stop during the start pause would not keep the effect from beginning later.
    m_pending.Cancel();
    Halt();
}

void QNPaperAnimation::Start() {
    m_pauseTime = 0;
    m_seq = 0;
    GetNode().SetRotation(0);
    GetNode().GetOrAdd<QNCanvasGroupAnimation>().PlayAppearAnimation(kFadeTime);
    for (std::size_t i = 0; i < kOpeningPieces; ++i) PlayNextPiece(kOpeningPause);
    Run();
}

void QNPaperAnimation::Advance() {
    if (!TakeStep()) return;
    m_pauseTime = Random::Float(kShortestWait, kLongestWait);
    PlayNextPiece(0);
}

void QNPaperAnimation::OnDisable() {
    QNAnimation::OnDisable();
    // They have stopped too, and would come back hanging in the air.
    HidePieces();
}

void QNPaperAnimation::PlayNextPiece(float pauseTime) {
    QNPaperAnimationItem& piece = *m_itemArr[m_seq];
    m_seq = (m_seq + 1) % m_itemArr.size();
    // HidePieces left it inactive, so it is switched on before it plays.
    piece.SetActive(true);
    piece.PlayPaperEffectAnimation(pauseTime);
}

void QNPaperAnimation::HidePieces() {
    for (QNPaperAnimationItem* piece : m_itemArr) piece->SetActive(false);
}

}  // namespace solvarra
