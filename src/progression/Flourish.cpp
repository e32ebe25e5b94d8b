/*
 * Gives a node a short scale tween that drops it to normal size, and plays the sound and vibration
 * of a stamp. AddPop has to come first, since Pop works on the tween that it returns.
 */
#include "progression/Flourish.h"

#include "engine/scene/Node.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNTweenAnimation.h"
#include "platform/Platform.h"
#include "state/GameManager.h"

namespace solvarra::Flourish {

QNTweenAnimation& AddPop(Node& node) {
    return node.Add<QNTweenAnimation>(
        TweenSettings{.kind = TweenKind::Scale, .duration = 0.15F, .ease = Ease::OutCubic, .endValue = 1});
}

void Pop(QNTweenAnimation& pop, float from) {
    pop.SetActive(true);
    // The tween's settings name an end scale of 1 but no start, so the start is set on the node
    // before playing.
    pop.GetNode().SetScale(from);
    pop.PlayAnimation();
}

void Thump() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Bang);
    if (GameManager::Instance().vibration()) Platform::Instance().Vibrate();
}

}  // namespace solvarra::Flourish
