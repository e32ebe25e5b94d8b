/*
 * Gathers a text's settings in one request, which the text engine measures and the draw list
 * receives. `Request` refreshes box and colour first, so measuring and drawing both go through it.
 */
#include "engine/widgets/Label.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/text/TextEngine.h"

namespace solvarra {

void Label::SetText(std::string_view text) {
    m_request.text = text;
    m_request.revealed = 1;
}

void Label::SetOutline(Color color, float width) {
    m_request.outlineColor = color;
    m_request.outlineWidth = width;
}

const TextRequest& Label::Request() const {
    m_request.box = GetNode().Size();
    m_request.color = GetColor().WithAlpha(1);
    return m_request;
}

TextMetrics Label::Measure() const {
    return Resources::Instance().Text().Measure(Request());
}

float Label::LargestScaleIn(const Rect& room, float most) const {
    const Rect ink = Measure().ink;
    if (ink.IsEmpty()) return most;
    // From the pivot, in the node's own units.
    const Vec2 outline = Vec2{1, 1} * std::max(m_request.outlineWidth, 0.0F);
    const Vec2 centre = GetNode().LocalRect().Centre();
    const Vec2 low = ink.min + centre - outline;
    const Vec2 high = ink.max + centre + outline;
    const Vec2 at = GetNode().LocalPosition();
    float scale = most;
    const auto keep = [&scale](float reach, float edge) {
        // A side that does not reach past the pivot sets no limit, as growth moves it away from
        // its edge. With a reach of 50, an edge at 60 and a scale of 1.5, 75 is too far and the
        // scale becomes 1.2.
        if (reach > 0 && reach * scale > edge) scale = edge / reach;
    };
    keep(high.x, room.max.x - at.x);
    keep(high.y, room.max.y - at.y);
    keep(-low.x, at.x - room.min.x);
    keep(-low.y, at.y - room.min.y);
    return std::max(scale, 1.0F);
}

void Label::Draw(DrawCommand command, DrawList& list) const {
    if (m_request.text.empty()) return;
    const TextRequest& request = Request();
    if (!m_drawn || *m_drawn != request) m_drawn = std::make_shared<const TextRequest>(request);
    command.text = m_drawn;
    // The request already holds the colour, and tinting with it would apply it twice. Only the
    // alpha is still to come.
    command.tint = Color::White(command.tint.a);
    list.commands.push_back(std::move(command));
}

}  // namespace solvarra
