#pragma once

#include <string_view>

#include "framework/anim/QNSpriteAnimation.h"

namespace solvarra::ui {

/// A picture that shows the frames `art`_01, `art`_02... once when it is played, `scale` times as large as they were
/// drawn. It shows the first frame until then.
QNSpriteAnimation& Flipbook(Node& parent, std::string_view name, std::string_view art, Vec2 position, float scale = 1,
                            float frameTime = 0.1F);
/// The same, going round and round.
QNSpriteAnimation& LoopingFlipbook(Node& parent, std::string_view name, std::string_view art, Vec2 position,
                                   float scale = 1, float frameTime = 0.1F);
/// A hidden flipbook for `PlayBurst`, `size` large; without a size it is as large as its frames.
QNSpriteAnimation& Burst(Node& parent, std::string_view name, std::string_view art, Vec2 position, Vec2 size,
                         float frameTime);

/// Shows the burst, plays it from the start, hides it again and calls back.
void PlayBurst(QNSpriteAnimation& burst, Action onFinished = nullptr);

}  // namespace solvarra::ui
