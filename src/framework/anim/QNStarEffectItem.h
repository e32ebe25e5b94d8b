#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

/// One star of a burst. Its node has its image and a move, a rotation and a fade animation.
class QNStarEffectItem : public Component {
public:
    void PlayStarEffectAnimation();
    void PlayDisappearAnimation();
};

}  // namespace solvarra
