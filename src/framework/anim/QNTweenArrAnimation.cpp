/*
 * Runs the group's plays through one template, which hands each member's `QNTweenAnimation` to a
 * lambda and then listens to the first member alone. When that one finishes, the members are told
 * to finish too, and the group's own callback runs once.
 */
#include "framework/anim/QNTweenArrAnimation.h"

#include "engine/core/Log.h"

namespace solvarra {

template <class Play>
void QNTweenArrAnimation::PlayAll(Play play) {
    if (m_tweenAniArr.ForEach<Node>(GetNode(), [play](Node& node) { play(node.GetOrAdd<QNTweenAnimation>()); }) > 0) {
        Log::Warning("QNTweenArrAnimation:: PlayAnimation - ani is null. name: {0}", GetNode().Name());
    }
    // This comes after the plays, so that a component just added to the first node is found. It
    // replaces any callback that member had.
    if (auto* first = m_tweenAniArr.First<QNTweenAnimation>(GetNode())) {
        first->SetOnFinishedCallback({this, &QNTweenArrAnimation::OnFinishedAnimation});
    }
}

void QNTweenArrAnimation::PlayAnimation() {
    PlayAll([](QNTweenAnimation& member) { member.PlayAnimation(); });
}

void QNTweenArrAnimation::PlayAppearAnimation(float duration, float delay) {
    PlayAll([=](QNTweenAnimation& member) { member.PlayAppearAnimation(duration, delay); });
}

void QNTweenArrAnimation::PlayDisappearAnimation(float duration, float delay) {
    PlayAll([=](QNTweenAnimation& member) { member.PlayDisappearAnimation(duration, delay); });
}

void QNTweenArrAnimation::OnFinishedAnimation() {
    m_tweenAniArr.ForEach<QNTweenAnimation>(GetNode(),
                                            [](QNTweenAnimation& member) { member.PlayFinishedAnimation(); });
    m_onFinishedCallback.RunOnce();
}

}  // namespace solvarra
