#include "engine/widgets/Label.h"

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

void Label::Draw(DrawCommand command, DrawList& list) const {
    if (m_request.text.empty()) return;
    const TextRequest& request = Request();
    if (!m_drawn || *m_drawn != request) m_drawn = std::make_shared<const TextRequest>(request);
    command.text = m_drawn;
    command.tint = Color::White(command.tint.a);
    list.commands.push_back(std::move(command));
}

}  // namespace solvarra
