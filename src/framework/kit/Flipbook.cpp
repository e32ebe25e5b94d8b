#include "framework/kit/Flipbook.h"

#include "engine/core/Format.h"
#include "framework/kit/Kit.h"

namespace solvarra::ui {

QNSpriteAnimation& Flipbook(Node& parent, std::string_view name, std::string_view art, Vec2 position, float scale,
                            float frameTime) {
    Node& node = Picture(parent, name, Format("{0}_01", art), position).GetNode();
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

}  // namespace solvarra::ui
