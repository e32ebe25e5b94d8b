/*
 * Runs a clock that starts below zero by the delay, splits it into loop and progress, and writes
 * the eased value to the node. `Update` does so through `Show`, which reads the start value on its
 * first call after `Play`, so changes made to the node during the delay still count. `Rewind` and
 * `Complete` both finish in `Kill`.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"

namespace solvarra {

void Tween::Play() {
    m_playing = true;
    m_time = -settings.delay;
    m_start.reset();
    SetUpdates(Updates::Always);

    if (settings.kind != TweenKind::Text) return;
    if (auto* label = GetNode().Get<Label>()) {
        label->SetText(settings.endText);
        // Has to follow `SetText`, which reveals everything. The text stays hidden through the
        // delay.
        label->SetRevealed(0);
    }
}

void Tween::Rewind() {
    if (m_playing && m_start) Write(*m_start);
    Kill();
}

void Tween::Complete() {
    // An endless tween counts as one loop here. A yoyo of two loops ends on loop 1, which runs
    // backwards, and so at progress 0.
    if (m_playing) Show(std::max(settings.loops, 1) - 1, 1);
    Kill();
}

void Tween::Kill() {
    m_playing = false;
    m_onComplete = nullptr;
    SetUpdates(Updates::Never);
}

float Tween::Alpha() const {
    const Graphic* graphic = GetNode().GetGraphic();
    return graphic ? graphic->Alpha() : GetNode().GroupAlpha();
}

void Tween::SetAlpha(float alpha) {
    if (Graphic* graphic = GetNode().GetGraphic()) {
        // `Graphic` stores the alpha as given, whereas `CanvasGroup` clamps its own.
        graphic->SetAlpha(Clamp01(alpha));
    } else {
        GetNode().GetOrAdd<CanvasGroup>().SetAlpha(alpha);
    }
}

void Tween::Update() {
    m_time += settings.ignoresTimeScale ? Time::kStep : Time::DeltaTime();
    if (m_time < 0) return;

    const bool endless = settings.loops == TweenSettings::kEndless;
    if (!endless && Time::Reached(m_time, settings.duration * static_cast<float>(settings.loops))) {
        // Copied first, since `Complete` clears it, and called last, so that a listener may call
        // `Play` again without `Kill` stopping it.
        const Action onComplete = m_onComplete;
        Complete();
        onComplete();
    } else if (settings.duration > 0) {
        // Left to grow, the time would lose its precision within hours. Two loops make one yoyo.
        if (endless) m_time = std::fmod(m_time, 2 * settings.duration);
        const float loopsDone = m_time / settings.duration;
        // With a duration of 2 and a time of 3.5, 1.75 loops are done: loop 1 at progress 0.75,
        // which a yoyo turns into 0.25.
        Show(static_cast<int>(loopsDone), loopsDone - std::floor(loopsDone));
    }
}

void Tween::Show(int loop, float progress) {
    if (!m_start) m_start = Read();
    if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;

    Vec2 end{settings.endValue, settings.endValue};
    if (settings.kind == TweenKind::Move) end = settings.endPosition;
    if (settings.kind == TweenKind::Text) end = {1, 1};
    const float amount = Evaluate(settings.ease, progress, settings.curve);
    // The end is written as it stands, so rounding in `Lerp` cannot leave the node beside it.
    Write(amount == 1 ? end : Lerp(*m_start, end, amount));
}

Vec2 Tween::Read() const {
    switch (settings.kind) {
        case TweenKind::Move: return GetNode().AnchoredPosition();
        case TweenKind::Scale: return GetNode().Scale();
        case TweenKind::Fade: return {Alpha(), 0};
        case TweenKind::Rotate: return {GetNode().Rotation(), 0};
        case TweenKind::Text: break;
    }
    return {};
}

void Tween::Write(Vec2 value) {
    switch (settings.kind) {
        case TweenKind::Move: GetNode().SetAnchoredPosition(value); break;
        case TweenKind::Scale: GetNode().SetScale(value); break;
        case TweenKind::Fade: SetAlpha(value.x); break;
        case TweenKind::Rotate: GetNode().SetRotation(value.x); break;
        case TweenKind::Text:
            if (auto* label = GetNode().Get<Label>()) label->SetRevealed(value.x);
            break;
    }
}

}  // namespace solvarra
