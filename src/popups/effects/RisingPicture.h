#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

class Image;
class QNFadeAnimation;
class QNMoveAnimation;
class QNSpriteAnimation;

/// A small animated picture that floats up and fades, again and again until it is stopped.
class RisingPicture : public Component {
public:
    void Build(Node& root, std::string_view frames);

protected:
    /// Stays unseen at `start` for the delay, and then rises by `height`.
    void Rise(Vec2 start, float height, float delay);
    /// Stays where it is.
    void Stop();
    /// Called shortly after each rise.
    virtual void RiseAgain() = 0;

private:
    void OnDisable() override { Stop(); }
    void TakeOff();

    Image* m_img = nullptr;
    QNSpriteAnimation* m_ani = nullptr;
    QNMoveAnimation* m_moveAni = nullptr;
    QNFadeAnimation* m_fadeAni = nullptr;
    PendingActions m_pending;
};

}  // namespace solvarra
