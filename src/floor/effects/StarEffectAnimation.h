#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace solvarra {

class QNFadeAnimation;
class QNMoveAnimation;
class QNRotationAnimation;
class QNScaleAnimation;

/// A ring of stars that fly apart from its node, spinning and fading.
class StarEffectAnimation : public Component {
public:
    void Build(Node& root);
    void PlayAnimation(float delayTime);

private:
    struct Star {
        QNMoveAnimation* move;
        QNFadeAnimation* fade;
        QNRotationAnimation* rotation;
        QNScaleAnimation* scale;
    };

    void Burst();

    std::vector<Star> m_stars;
};

}  // namespace solvarra
