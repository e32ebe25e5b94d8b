/*
 * Makes pictures that play numbered sprite frames. `Flipbook` does the shared set-up, and the
 * looping and burst variants adjust what it returns. `PlayBurst` shows the node, restarts the
 * animation and leaves the hiding to the finish callback.
 */
#include "framework/kit/Flipbook.h"

#include "engine/core/Format.h"
#include "framework/kit/Kit.h"

namespace solvarra::ui {

QNSpriteAnimation& Flipbook(Node& parent, std::string_view name, std::string_view art, Vec2 position, float scale,
                            float frameTime) {
    Node& node = Picture(parent, name, Format("{0}_01", art), position).GetNode();
    // The first frame has given the node its size, so the scale applies to that: 100 by 80 at 0.5
    // becomes 50 by 40.
    node.SetSize(node.Size() * scale);
    auto& animation = node.Add<QNSpriteAnimation>();
    animation.SetSpriteImageArr(Frames(art));
    animation.Init(frameTime);
    return animation;
}

QNSpriteAnimation& LoopingFlipbook(Node& parent, std::string_view name, std::string_view art, Vec2 position,
                                   float scale, float frameTime) {
    QNSpriteAnimation& animation = Flipbook(parent, name, art, position, scale, frameTime);
    animation.isLoop = true;
    // The pause between two rounds is how long the last frame shows.
    animation.loopPauseTime = frameTime;
    return animation;
}

QNSpriteAnimation& Burst(Node& parent, std::string_view name, std::string_view art, Vec2 position, Vec2 size,
                         float frameTime) {
    QNSpriteAnimation& animation = Flipbook(parent, name, art, position, 1, frameTime);
    if (size != Vec2()) animation.GetNode().SetSize(size);
    animation.SetActive(false);
    return animation;
}

void PlayBurst(QNSpriteAnimation& burst, Action onFinished) {
    burst.SetActive(true);
    burst.StopSpriteAnimation();
    burst.PlaySpriteAnimation();
    const auto finish = [&burst, onFinished = std::move(onFinished)] {
        // Hidden before the callback runs, so that a callback which plays the same burst again
        // leaves it visible.
        burst.SetActive(false);
        onFinished();
    };
    burst.SetOnFinishedAnimationCallback({&burst, finish});
}

}  // namespace solvarra::ui
