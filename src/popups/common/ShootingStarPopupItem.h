#pragma once

#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

class Image;
class QNFadeBounceAnimation;
class QNMoveAnimation;

/// One twinkling star, which takes a new height and speed for every crossing.
class ShootingStarPopupItem : public Component {
public:
    void Build(Node& root, float size);

    /// The later a star is in the row, the longer it waits before a crossing.
    void Init(int seq) { m_seq = seq; }
    void PlayShootingStarAnimation();
    void StopShootingStarAnimation();

private:
    void OnFinishedShootingStarAnimation();

    Image* m_img = nullptr;
    QNMoveAnimation* m_moveAni = nullptr;
    QNFadeBounceAnimation* m_fadeAni = nullptr;
    int m_seq = 0;
    PendingActions m_pending;
};

}  // namespace solvarra
