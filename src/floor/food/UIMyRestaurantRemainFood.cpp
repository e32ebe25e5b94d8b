#include "floor/food/UIMyRestaurantRemainFood.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "framework/anim/QNCanvasGroupAnimation.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.2F;
constexpr float kStayTime = 2;

}  // namespace

void UIMyRestaurantRemainFood::PlayCurrentRemainFoodAni(int count) {
    m_currentRemainFoodText->SetText(Format("x{0:n0}", count));
    m_currentRemainFoodAni->PlayAppearAnimation(kFadeTime);
    // Only the newest count's timer, or the bubble would flash up again for each of the others.
    m_fadeOut.Cancel();
    m_fadeOut.After(kStayTime, [this] { m_currentRemainFoodAni->PlayDisappearAnimation(kFadeTime); });
}

}  // namespace solvarra
