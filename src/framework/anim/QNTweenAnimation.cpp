/*
 * Drives one `Tween` on the node. A play first calls `Prepare`, which finds or adds the tween and
 * rewinds it, then writes the start state and the settings, and ends in `Start`. The fade, move
 * and scale plays give up if a set-up tween is of another kind, though it has been rewound by
 * then. When the tween completes, the stored callback runs once.
 */
#include "framework/anim/QNTweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Graphic.h"

namespace solvarra {

void QNTweenAnimation::PlayAnimation() {
    if (Prepare()) Start();
}

void QNTweenAnimation::PlayAnimation(float delay) {
    if (!Prepare()) return;
    m_ani->settings.delay = delay;
    Start();
}

void QNTweenAnimation::PlayAppearAnimation(float duration, float delay) {
    if (!Prepare(TweenKind::Fade, Ease::Linear)) return;
    m_ani->SetAlpha(0);
    m_ani->settings.endValue = 1;
    Start(duration, delay, false);
}

void QNTweenAnimation::PlayDisappearAnimation(float duration, float delay) {
    if (!Prepare(TweenKind::Fade, Ease::Linear)) return;
    if (m_ani->Alpha() <= 0) m_ani->SetAlpha(1);
    m_ani->settings.endValue = 0;
    Start(duration, delay, false);
}

void QNTweenAnimation::PlaySparkleAnimation(float duration, bool loop, float delay) {
    if (!Prepare(TweenKind::Fade, Ease::Curve)) return;
    if (Graphic* graphic = GetNode().GetGraphic()) graphic->SetColor(Color::White());
    m_ani->SetAlpha(0);
    // The curve rises and falls within one run, so an end value of 1 still leaves alpha at 0: with
    // a duration of 0.6 the peak comes at 0.3 seconds.
    m_ani->settings.curve = {{0, 0}, {0.5F, 1}, {1, 0}};
    m_ani->settings.endValue = 1;
    Start(duration, delay, loop);
}

void QNTweenAnimation::PlayMoveAnimation(Vec2 fromPos, Vec2 toPos, float duration, float delay, bool isLoop) {
    if (!Prepare(TweenKind::Move, Ease::OutQuad)) return;
    GetNode().SetAnchoredPosition(fromPos);
    m_ani->settings.endPosition = toPos;
    Start(duration, delay, isLoop);
}

void QNTweenAnimation::PlayMoveAnimation(Vec2 fromPos, Vec2 toPos, float duration, float delay,
                                         const EaseCurve& easeCurve) {
    if (!Prepare(TweenKind::Move, Ease::Curve)) return;
    GetNode().SetAnchoredPosition(fromPos);
    m_ani->settings.endPosition = toPos;
    m_ani->settings.curve = easeCurve;
    Start(duration, delay, false);
}

void QNTweenAnimation::PlayScaleAnimation(float fromScale, float toScale, float duration, std::optional<bool> loop) {
    if (!Prepare(TweenKind::Scale, Ease::OutQuad)) return;
    GetNode().SetScale(fromScale);
    m_ani->settings.endValue = toScale;
    if (loop) {
        // The tween's own delay is passed back in, because this `Start` overwrites it along with
        // the loop settings.
        Start(duration, m_ani->settings.delay, *loop);
    } else {
        m_ani->settings.duration = duration;
        Start();
    }
}

void QNTweenAnimation::PlayTextAnimation(std::string_view text, float durationTime) {
    // Any kind will do here; a tween of another kind just takes the duration.
    Prepare(TweenKind::Text, Ease::Linear);
    m_ani->settings.endText = text;
    m_ani->settings.duration = durationTime;
    Start();
}

void QNTweenAnimation::StopAnimation() {
    if (m_ani) m_ani->Complete();
}

void QNTweenAnimation::OnDisable() {
    // The callback goes first, so that nothing done while the tween is completed can reach the
    // owner.
    m_onFinishedCallback = nullptr;
    StopAnimation();
}

bool QNTweenAnimation::Prepare() {
    // Looked up once and then kept. Given settings win over a tween already on the node: a new one
    // is added for them.
    if (!m_ani) m_ani = m_given ? &GetNode().Add<Tween>(*m_given) : GetNode().Get<Tween>();
    if (!m_ani) {
        Log::Error("QNTweenAnimation:: PlayAnimation - m_ani is null. name: {0}", GetNode().Name());
        return false;
    }
    m_ani->Rewind();
    return true;
}

bool QNTweenAnimation::Prepare(TweenKind kind, Ease ease) {
    if (!m_ani && !m_given && !GetNode().Get<Tween>()) {
        m_ani = &GetNode().Add<Tween>();
        m_isImprovised = true;
    }
    Prepare();
    // Replaced as a whole, so that no curve, delay or loop count of an earlier play carries over.
    // This comes after the rewind, which therefore still sees the earlier settings.
    if (m_isImprovised) m_ani->settings = {.kind = kind, .ease = ease};
    return m_ani->settings.kind == kind;
}

void QNTweenAnimation::Start(float duration, float delay, bool loop) {
    TweenSettings& settings = m_ani->settings;
    settings.duration = duration;
    settings.delay = delay;
    settings.loops = loop ? TweenSettings::kEndless : 1;
    settings.loopType = LoopType::Restart;
    Start();
}

void QNTweenAnimation::Start() {
    m_ani->Play();
    m_ani->SetOnComplete({this, &QNTweenAnimation::OnFinishedAnimation});
}

}  // namespace solvarra
