#include "engine/widgets/Image.h"

#include <algorithm>
#include <array>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/text/TextEngine.h"

namespace solvarra {
namespace {

/// Where one axis of a sliced sprite is cut: on the node, and as fractions of the sprite.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> part;

    Cuts(float min, float max, float lowBorder, float highBorder, float spriteSize) {
        // Borders that do not fit shrink together.
        const float borders = lowBorder + highBorder;
        const float squeeze = borders > max - min ? (max - min) / borders : 1;
        at = {min, min + lowBorder * squeeze, max - highBorder * squeeze, max};
        part = {0, lowBorder / spriteSize, 1 - highBorder / spriteSize, 1};
    }

    /// The fraction of the sprite at `position`, which lies in the given one of the three spans.
    float PartAt(std::size_t span, float position) const {
        return Lerp(part[span], part[span + 1], (position - at[span]) / (at[span + 1] - at[span]));
    }
};

Rect FitInside(const Rect& rect, Vec2 size) {
    return Rect::Around(rect.Centre(), size * std::min(rect.Size().x / size.x, rect.Size().y / size.y));
}

}  // namespace

Rect Image::Room(float margin) const {
    Rect room = GetNode().LocalRect();
    Vec2 rim;
    if (m_sprite && m_sprite->outline > 0) {
        if (m_keepsAspect) room = FitInside(room, m_sprite->size);
        // A sliced sprite keeps its rim as drawn; another one stretches it with the rest.
        const Vec2 size = room.Size();
        const bool sliced = m_sprite->slice != Borders();
        rim = (sliced ? Vec2{1, 1} : Vec2{size.x / m_sprite->size.x, size.y / m_sprite->size.y}) * m_sprite->outline;
    }
    const Vec2 in = rim + Vec2{margin, margin};
    const Vec2 at = GetNode().LocalPosition();
    return {room.min + in + at, room.max - in + at};
}

void Image::SetNativeSize() {
    if (m_sprite) GetNode().SetSize(m_sprite->NativeSize());
}

Rect Image::FilledPart(Rect rect) const {
    const Vec2 empty = rect.Size() * (1 - m_fillAmount);
    switch (m_fillFrom) {
        case FillFrom::Left: rect.max.x -= empty.x; break;
        case FillFrom::Right: rect.min.x += empty.x; break;
        case FillFrom::Bottom: rect.max.y -= empty.y; break;
        case FillFrom::Top: rect.min.y += empty.y; break;
    }
    return rect;
}

void Image::Draw(DrawCommand command, DrawList& list) const {
    if (!m_sprite || command.rect.IsEmpty()) return;
    command.sprite = m_sprite;
    // Screens are not mirrored where the language reads from the right, but what points along the line of reading is,
    // about its own middle, as the arrows in texts are.
    if (m_sprite->points && Resources::Instance().Text().ReadsRightToLeft()) {
        const float middle = command.rect.Centre().x;
        command.transform = command.transform * Transform{.xAxis = {-1, 0}, .yAxis = {0, 1}, .origin = {2 * middle, 0}};
    }
    if (m_keepsAspect) command.rect = FitInside(command.rect, m_sprite->size);
    const Borders& slice = m_sprite->slice;
    if (m_fillAmount == 1 && slice == Borders()) {
        list.commands.push_back(std::move(command));
        return;
    }

    const Rect filled = FilledPart(command.rect);
    const Cuts x(command.rect.min.x, command.rect.max.x, slice.left, slice.right, m_sprite->size.x);
    const Cuts y(command.rect.min.y, command.rect.max.y, slice.bottom, slice.top, m_sprite->size.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell = filled.Intersection({{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}});
            if (cell.IsEmpty()) continue;
            command.rect = cell;
            command.part = {{x.PartAt(column, cell.min.x), y.PartAt(row, cell.min.y)},
                            {x.PartAt(column, cell.max.x), y.PartAt(row, cell.max.y)}};
            list.commands.push_back(command);
        }
    }
}

}  // namespace solvarra
