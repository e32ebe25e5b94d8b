#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class Image;

/// A coin that hops up from the counter, waits, and goes out in a burst. It has the menu bar count the gold.
class QNGoldAnimation : public Component {
public:
    static QNGoldAnimation& Create(Node& parent, std::string_view name);

    /// The burst's node has a `QNSpriteAnimation` with its frames.
    QNGoldAnimation(Image& gold, Image& effect) : m_gold(gold), m_effect(effect) {}

    void PlayPaymentGoldAnimation(int index);
    int Index() const { return m_index; }

    Vec2 m_fromPos{160, 160};
    Vec2 m_appearPos{160, 210};
    Vec2 m_toPos{160, 200};
    /// Called as each coin bursts, and when its burst is over.
    Action m_onBurstCallback;
    Action m_onFinishedCallback;

private:
    void Move(Vec2 from, Vec2 to, Action callback);
    void OnAppeared();
    void Settle();
    void Burst();

    Image& m_gold;
    Image& m_effect;
    int m_index = 0;
};

}  // namespace solvarra
