#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/UpdateManager.h"

namespace solvarra {

class PinkCatImg;
class QNMoveAnimation;

/// The pink cat's band, which dances in the yard during fever time, and the fever's clock. It stands in the customer
/// controller's `customerGroup`, and finds its own place there.
class PinkCat : public Component, public IUpdateable {
public:
    void Build(Node& root);
    /// Hides the band and stops it without a message. Call it at the next day: a dance may outlast the report.
    void Init();
    void PlayStartFeverTimeAnimation();
    /// Ends the fever early and reports its end, if one runs. The band dances on to its end.
    void StopFeverTimeAnimation();
    void QN_OnUpdate() override;

private:
    void OnFinishedDance(int seq);

    QNMoveAnimation* m_moveAni = nullptr;
    std::array<PinkCatImg*, 4> m_imgArr{};

    /// The fever's clock runs.
    bool m_checkTime = false;
    float m_time = 0;
    float m_pauseTime = 0;
    Vec2 m_initPos;
};

}  // namespace solvarra
