#pragma once

#include "engine/widgets/Graphic.h"

namespace solvarra {

struct Sprite;

/// The edge from which a partly filled image is shown.
enum class FillFrom { Left, Right, Bottom, Top };

/// Shows a sprite over its node's rectangle, sliced if the sprite has borders. Without one it shows nothing, but
/// still takes taps.
class Image : public Graphic {
public:
    explicit Image(const Sprite* sprite = nullptr) : m_sprite(sprite) {}

    const Sprite* GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite* sprite) { m_sprite = sprite; }
    /// The part of the node's rectangle within the sprite's rim, and `margin` further in, in the parent's units: the
    /// room for what is written on it.
    Rect Room(float margin = 0) const;
    /// Gives the node the native size of the sprite, if there is one.
    void SetNativeSize();
    /// Keeps the sprite's proportions, centred, instead of stretching it over the rectangle.
    void SetKeepsAspect(bool keepsAspect) { m_keepsAspect = keepsAspect; }

    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }
    void SetFillFrom(FillFrom edge) { m_fillFrom = edge; }

    void Draw(DrawCommand command, DrawList& list) const override;

private:
    Rect FilledPart(Rect rect) const;

    const Sprite* m_sprite;
    float m_fillAmount = 1;
    FillFrom m_fillFrom = FillFrom::Left;
    bool m_keepsAspect = false;
};

}  // namespace solvarra
