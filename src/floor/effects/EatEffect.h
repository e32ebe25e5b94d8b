#pragma once

#include <vector>

#include "floor/effects/WordBursts.h"

namespace solvarra {

/// The munching that rises from the guests who eat, in turn. It stands at the floor's origin, in the effects' layer.
class EatEffect : public WordBursts {
public:
    void Build(Node& root);
    void Init();
    void PlayEatEffectAnimation(int customerIndex, Vec2 position);
    void StopEatEffectAnimation(int customerIndex);

private:
    struct Eater {
        int customerIndex;
        Vec2 position;
    };

    float NextPause() const override;
    Routine Burst() override;

    /// In the order in which they began.
    std::vector<Eater> m_eaters;
    std::size_t m_customerSeq = 0;
};

}  // namespace solvarra
