#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class QNMoveAnimation;
class QNSpriteAnimation;

/// One cat of the band. It dances twice around a diamond, one step behind the cat before it.
class PinkCatImg : public Component {
public:
    /// Is told the cat's place in the band.
    using OnFinishedCallback = Callback<int>;

    static constexpr int kDanceCorners = 4;

    /// The diamond hangs from the origin, and is half as wide as the restaurant's doors are apart.
    static Vec2 DanceCorner(int corner);

    void Build(Node& root, std::string_view art);
    void PlayAppearAnimation(int seq, float appearDurationTime, OnFinishedCallback callback);

private:
    Routine Dance(int seq, float appearDurationTime, OnFinishedCallback callback);

    QNSpriteAnimation* m_ani = nullptr;
    QNMoveAnimation* m_moveAni = nullptr;
};

}  // namespace solvarra
