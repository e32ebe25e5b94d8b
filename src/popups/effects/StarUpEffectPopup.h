#pragma once

#include <array>

#include "framework/PopupBase.h"
#include "popups/effects/RisingPicture.h"

namespace solvarra {

/// One star of a `StarUpEffectPopup`.
class StarUpEffectPopupItem : public RisingPicture {
public:
    /// The higher `seq`, the later it starts; an even one starts left of `position`, an odd one right.
    void PlayStarUpAnimation(int seq, Vec2 position);
    void ChangePosition(Vec2 position) { m_pos = position; }
    void StopStarUpAnimation() { Stop(); }

private:
    void RiseAgain() override { PlayStarUpAnimation(0, m_pos); }

    Vec2 m_pos;
};

/// Stars that rise around a point. Whoever opens it must close it.
class StarUpEffectPopup : public PopupBase {
public:
    void Build(Node& root);
    void Show() override;

    void PlayStarUpAnimation(Vec2 position);
    /// Counts from each star's next rise.
    void ChangePosition(Vec2 position);
    void StopStarUpAnimation();

private:
    std::array<StarUpEffectPopupItem*, 8> m_itemArr{};
};

}  // namespace solvarra
