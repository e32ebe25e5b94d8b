#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace solvarra {

struct Font;

enum class TextAlign { Left, Centre, Right };
enum class TextAnchor { Top, Middle, Bottom };

/// Everything that decides how a label looks. Equal requests give equal pictures.
struct TextRequest {
    std::string text;
    /// Null for the default font.
    const Font* font = nullptr;
    /// The label's rectangle, in canvas units.
    Vec2 box;
    /// With best fit, the largest size.
    int size = 36;
    /// Take the largest size from `size` down to `minSize` at which the text fits the box. A text from outside the game
    /// (`PlainText`) may take it lower.
    bool bestFit = true;
    int minSize = 20;
    bool wrap = true;
    TextAlign align = TextAlign::Centre;
    TextAnchor anchor = TextAnchor::Middle;
    /// Opaque: a label's alpha is applied when it is drawn, so fading never redraws it.
    Color color;
    Color outlineColor;
    /// In canvas units, outside the letters; 0 for none.
    float outlineWidth = 0;
    /// Whether `<color=#RRGGBB>` and `<size=N>` are obeyed or shown.
    bool markup = true;
    /// The share of the graphemes, in reading order, that is shown. The rest keeps its place unseen.
    float revealed = 1;

    bool operator==(const TextRequest&) const = default;
};

}  // namespace solvarra
