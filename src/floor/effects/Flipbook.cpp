/*
 * Builds flipbook pictures and plays the one-shot kind. Burst is a Looped picture with looping
 * switched off and its node hidden; PlayOnce shows such a picture, restarts it and hides it when
 * the last frame is done.
 */
#include "floor/effects/Flipbook.h"

#include "framework/kit/Kit.h"

namespace solvarra::Flipbook {

QNSpriteAnimation& Looped(Node& parent, std::string_view name, std::string_view art, float frameTime, Vec2 position,
                          Vec2 size) {
    auto& animation =
        ui::Picture(parent, name, std::string(art) + "_01", position, size).GetNode().Add<QNSpriteAnimation>();
    animation.SetSpriteImageArr(ui::Frames(art));
    animation.Init(frameTime, 0, true, true, frameTime);
    return animation;
}

QNSpriteAnimation& Burst(Node& parent, std::string_view name, std::string_view art, float frameTime, Vec2 position,
                         Vec2 size) {
    QNSpriteAnimation& animation = Looped(parent, name, art, frameTime, position, size);
    animation.isLoop = false;
    animation.SetActive(false);
    return animation;
}

void PlayOnce(QNSpriteAnimation& burst, Action onFinished) {
    burst.SetActive(true);
    // Ends a run that is still going, so that a burst played again too early starts from its first
    // frame.
    burst.StopSpriteAnimation();
    burst.PlaySpriteAnimation();
    const auto finish = [&burst, onFinished = std::move(onFinished)] {
        // Hidden before the callback, so that the callback may play the same burst again without
        // it vanishing afterwards.
        burst.SetActive(false);
        onFinished();
    };
    burst.SetOnFinishedAnimationCallback({&burst, finish});
}

}  // namespace solvarra::Flipbook
