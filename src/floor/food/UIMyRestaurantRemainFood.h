#pragma once

#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

class Label;
class QNCanvasGroupAnimation;

/// Shows for a moment how many dishes, drinks or desserts are left. It is a bubble of 84 x 54 with a tail below:
/// move its node to just above the furniture that it counts, and activate it before a play.
class UIMyRestaurantRemainFood : public Component {
public:
    void Build(Node& root);
    void PlayCurrentRemainFoodAni(int count);

private:
    QNCanvasGroupAnimation* m_currentRemainFoodAni = nullptr;
    Label* m_currentRemainFoodText = nullptr;
    PendingActions m_fadeOut;
};

}  // namespace solvarra
