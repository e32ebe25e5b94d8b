#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/kit/Theme.h"

namespace solvarra {

class Label;
class QNCanvasGroupAnimation;
class QNMoveAnimation;
class QNScaleAnimation;

/// One word that pops up, rises for a second and fades.
class FloatingWord : public Component {
public:
    void Build(Node& root);
    void SetWord(std::string_view text, const ui::TextStyle& style, int minFontSize);
    /// `from` is measured from its node. The callback runs at the top of the rise.
    void PlayAppearAnimation(Vec2 from, float rise, float tilt, Action callback);

private:
    Label* m_text = nullptr;
    QNMoveAnimation* m_moveAni = nullptr;
    QNCanvasGroupAnimation* m_canvasGroupAni = nullptr;
    QNScaleAnimation* m_scaleAni = nullptr;
};

}  // namespace solvarra
