#pragma once

#include <memory>

#include "engine/widgets/Graphic.h"

namespace solvarra {

struct Bitmap;

/// Stretches a picture that was made while the game runs over its node's rectangle.
class RawImage : public Graphic {
public:
    const Bitmap* GetBitmap() const { return m_bitmap.get(); }
    void SetBitmap(std::shared_ptr<const Bitmap> bitmap) { m_bitmap = std::move(bitmap); }

    void Draw(DrawCommand command, DrawList& list) const override;

private:
    std::shared_ptr<const Bitmap> m_bitmap;
};

}  // namespace solvarra
