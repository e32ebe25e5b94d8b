#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class QNScaleBounceAnimation;

/// A bouncing mark on a button, which says that something waits behind it.
class Badge : public Component {
public:
    void Build(Node& root, std::string_view icon, Vec2 position);

    void Show(bool shown);

private:
    QNScaleBounceAnimation* m_bounceAni = nullptr;
};

}  // namespace solvarra
