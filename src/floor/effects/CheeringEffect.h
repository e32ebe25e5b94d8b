#pragma once

#include "floor/effects/WordBursts.h"

namespace solvarra {

/// The cheers that rise around the band during fever time. It stands at the floor's origin, in the effects' layer.
class CheeringEffect : public WordBursts {
public:
    void Build(Node& root);
    void Init();
    void PlayCheeringEffectAnimation();
    void StopCheeringEffectAnimation() { StopBursts(); }

private:
    float NextPause() const override;
    Routine Burst() override;

    /// The corner of the band's dance at which the next burst rises.
    int m_posSeq = 0;
};

}  // namespace solvarra
