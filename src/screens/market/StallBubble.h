#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class Label;
class QNCanvasGroupAnimation;

/// What the cat behind a stall is saying. It stands apart from its stall, in a layer above the awnings.
class StallBubble : public Component {
public:
    /// For the stall at this place.
    void Build(Node& root, int seq);

    /// Fades in with the line.
    void Say(std::string_view line);
    void FadeOut();

private:
    QNCanvasGroupAnimation* m_dialogCanvasAni = nullptr;
    Label* m_dialogText = nullptr;
};

}  // namespace solvarra
