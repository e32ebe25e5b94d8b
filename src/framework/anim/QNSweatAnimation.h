#pragma once

#include <array>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

class Image;

/// Two drops of sweat that fly off in turn, until it is stopped.
class QNSweatAnimation : public Component {
public:
    /// Makes drops that leave from either side of a head `width` wide.
    static QNSweatAnimation& Create(Node& parent, std::string_view name, Vec2 position, float width = 60);

    /// Each drop rises from its parent's origin. If its node has a `QNSpriteAnimation`, that plays too.
    QNSweatAnimation(Image& sweat01, Image& sweat02);

    /// The time of a drop's rise, the delay of the second drop, and the delay before the first comes again.
    void Init(float durationTime, float nextPauseTime, float pauseTime);
    void PlaySweatAnimation();
    void StopSweatAnimation();
    /// The two halves of the loop; they do nothing while it is off.
    void PlaySweatFirstAnimation();
    void PlaySweatNextAnimation();

private:
    void OnDisable() override { m_pending.Cancel(); }
    void PlayDrop(Node& drop) const;

    std::array<Node*, 2> m_drops;
    PendingActions m_pending;
    bool m_checkLoop = false;
    float m_durationTime = 0.5F;
    float m_nextPauseTime = 0.2F;
    float m_pauseTime = 0.2F;
};

}  // namespace solvarra
