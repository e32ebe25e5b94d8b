#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace solvarra {

/// What a tween changes on its node.
enum class TweenKind {
    /// The anchored position.
    Move,
    Scale,
    /// The alpha of the node's graphic or, if it has none, of its whole subtree.
    Fade,
    /// Types a text into the node's label.
    Text,
    Rotate
};

/// Whether every second loop runs backwards.
enum class LoopType { Restart, Yoyo };

/// What a tween does. It starts from whatever its node shows when the delay is over.
struct TweenSettings {
    static constexpr int kEndless = -1;

    TweenKind kind = TweenKind::Fade;
    /// Of one loop, in seconds.
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    EaseCurve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// The alpha, the scale or the angle in degrees.
    float endValue = 1;
    Vec2 endPosition;
    std::string endText;
    /// Goes on while the game's clock is frozen.
    bool ignoresTimeScale = false;
};

/// Eases one property of its node to an end value. It also advances while the node is inactive.
class Tween : public Component {
public:
    explicit Tween(TweenSettings given = {}) : settings(std::move(given)) {}

    /// Starts over, from the node's present state.
    void Play();
    bool IsPlaying() const { return m_playing; }
    /// Called once, when the tween has played to its end by itself.
    void SetOnComplete(Action onComplete) { m_onComplete = std::move(onComplete); }

    /// These three end a playing tween and drop its listener. They leave the node at the start, at the end, and as it
    /// is.
    void Rewind();
    void Complete();
    void Kill();

    /// The alpha that a fade works on.
    float Alpha() const;
    void SetAlpha(float alpha);

    /// Change them between plays.
    TweenSettings settings;

protected:
    void Update() override;

private:
    /// Single values are kept in x.
    Vec2 Read() const;
    void Write(Vec2 value);
    void Show(int loop, float progress);

    bool m_playing = false;
    float m_time = 0;
    /// Known once the delay is over.
    std::optional<Vec2> m_start;
    Action m_onComplete;
};

}  // namespace solvarra
