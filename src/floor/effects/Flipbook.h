#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "framework/anim/QNSpriteAnimation.h"

/// Pictures that play a sequence of frames, named "Group/Name".
namespace solvarra::Flipbook {

/// For templates: one that repeats once it is played. Without a size it has that of its frames.
QNSpriteAnimation& Looped(Node& parent, std::string_view name, std::string_view art, float frameTime,
                          Vec2 position = {}, Vec2 size = {});
/// For templates: a hidden one for `PlayOnce`.
QNSpriteAnimation& Burst(Node& parent, std::string_view name, std::string_view art, float frameTime, Vec2 position = {},
                         Vec2 size = {});

/// Shows it, plays it from the start, hides it again and calls back.
void PlayOnce(QNSpriteAnimation& burst, Action onFinished = nullptr);

}  // namespace solvarra::Flipbook
