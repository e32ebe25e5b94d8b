#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class QNMoveAnimation;
class QNSpriteAnimation;

/// The sparkles that drift off rich guests. They are used in turn.
class CustomerSparkle : public Component {
public:
    void Build(Node& root);
    void Init();
    void PlaySparkleAnimation(Vec2 position);

private:
    struct Sparkle {
        QNSpriteAnimation* frames = nullptr;
        QNMoveAnimation* move = nullptr;
    };

    /// Enough for three guests at once.
    std::array<Sparkle, 12> m_sparkles;
    std::size_t m_seq = 0;
};

}  // namespace solvarra
