#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/NamedEnum.h"
#include "engine/text/TextRequest.h"

namespace solvarra::ui {

inline constexpr Color kInk = Color::Hex(0x4A3228);
inline constexpr Color kCream = Color::Hex(0xFFF8EC);
inline constexpr Color kGold = Color::Hex(0xFFC845);
inline constexpr Color kBodyColor = Color::Hex(0x323232);
inline constexpr Color kHighlightColor = Color::Hex(0xDC6432);
inline constexpr Color kQuietColor = Color::Hex(0x8A7160);
/// A tab that is not chosen: its face is tinted to a warm tan, and its label stays readable on it.
inline constexpr Color kIdleTabTint = Color::Hex(0xD2BFA6);
inline constexpr Color kIdleTabLabel = Color::Hex(0x5A4336);

/// How far a text that pops keeps inside the dark rim of the surface it lands on, at every frame.
inline constexpr float kClearOfRim = 6;

/// The colours that buttons, ribbons and bars come in.
NAMED_ENUM(Tone, Green, Orange, Red, Yellow, Teal, Blue, Violet, Pink, Grey, Cream);

/// How a label looks. Start from one of the presets: `ui::kBody.Size(30).Left()`.
struct TextStyle {
    int size = 36;
    Color color = kBodyColor;
    float outlineWidth = 0;
    TextAlign align = TextAlign::Centre;
    TextAnchor anchor = TextAnchor::Middle;

    constexpr TextStyle Size(int largest) const { return {largest, color, outlineWidth, align, anchor}; }
    constexpr TextStyle Colored(Color other) const { return {size, other, outlineWidth, align, anchor}; }
    constexpr TextStyle Outline(float width) const { return {size, color, width, align, anchor}; }
    constexpr TextStyle Left() const { return {size, color, outlineWidth, TextAlign::Left, anchor}; }
    constexpr TextStyle Right() const { return {size, color, outlineWidth, TextAlign::Right, anchor}; }
    constexpr TextStyle Top() const { return {size, color, outlineWidth, align, TextAnchor::Top}; }
};

/// Dark, for cream panels.
inline constexpr TextStyle kBody;
inline constexpr TextStyle kHeading = kBody.Size(44);
inline constexpr TextStyle kQuiet = kBody.Size(28).Colored(kQuietColor);
/// White with an ink outline, for buttons, ribbons and anything over a picture.
inline constexpr TextStyle kOutlined = kBody.Size(40).Colored(Color::White()).Outline(3.5F);

}  // namespace solvarra::ui
