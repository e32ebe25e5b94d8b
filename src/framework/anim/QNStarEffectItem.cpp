#include "framework/anim/QNStarEffectItem.h"

#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNRotationAnimation.h"

namespace solvarra {
namespace {

constexpr float kShineTime = 0.3F;

}  // namespace

void QNStarEffectItem::PlayStarEffectAnimation() {
    Node& node = GetNode();
    if (Graphic* image = node.GetGraphic()) image->SetColor(Color::White());
    node.GetOrAdd<QNMoveAnimation>().PlayAnimation();
    node.GetOrAdd<QNRotationAnimation>().PlayAnimation();
    QNTimerController::Instance().PlayTimerAnimation(kShineTime, {this, &QNStarEffectItem::PlayDisappearAnimation});
}

void QNStarEffectItem::PlayDisappearAnimation() {
    GetNode().GetOrAdd<QNFadeAnimation>().PlayDisappearAnimation();
}

}  // namespace solvarra
