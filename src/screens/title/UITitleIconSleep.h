#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class QNFadeAnimation;
class QNMoveAnimation;

/// A snore that rises from the sleeping cat.
class UITitleIconSleep : public Component {
public:
    void Build(Node& root);

    void PlaySleepAnimation(Vec2 fromPos);

private:
    QNMoveAnimation* m_moveAni = nullptr;
    QNFadeAnimation* m_fadeAni = nullptr;
};

}  // namespace solvarra
