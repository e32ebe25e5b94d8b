#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

class QNCanvasGroupAnimation;
class QNMoveAnimation;
class QNScaleAnimation;
class QNSpriteAnimation;

/// One badge of a double payment: stamped over the counter, it stays a second and floats off.
class CustomerDoubleItem : public Component {
public:
    void Build(Node& root);
    void PlayAppearAnimation();

private:
    void PlayDisappaerAnimation();

    QNScaleAnimation* m_scaleAni = nullptr;
    QNMoveAnimation* m_moveAni = nullptr;
    QNCanvasGroupAnimation* m_canvasAni = nullptr;
    QNSpriteAnimation* m_effectAni = nullptr;
};

}  // namespace solvarra
