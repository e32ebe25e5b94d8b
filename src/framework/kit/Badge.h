#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class Image;
class QNScaleBounceAnimation;

/// A bouncing mark on a button, which says that something waits behind it.
class Badge : public Component {
public:
    void Build(Node& root, std::string_view icon, Vec2 position);

    void Show(bool shown);
    void SetTint(Color tint);

private:
    Image* m_icon = nullptr;
    QNScaleBounceAnimation* m_bounceAni = nullptr;
};

}  // namespace solvarra
