#pragma once

#include <vector>

#include "engine/core/NamedEnum.h"
#include "framework/anim/Targets.h"

namespace solvarra {

struct Sprite;

/// How the images of a pressed button react; its labels always darken.
NAMED_ENUM(eButtonClickType, None, Color, PressImg, Count);

/// The pressed look of the button on the same node.
class QNButtonAnimation : public Component {
public:
    /// The images and labels that react (see `Targets`); by default, all that can be seen in the node's subtree.
    template <class... Given>
    explicit QNButtonAnimation(Given&&... graphics) : m_graphics(graphics...) {}

    void OnPointerDown() override;
    void OnPointerUp() override;

    eButtonClickType m_buttonClickType = eButtonClickType::Color;
    /// For `PressImg`.
    const Sprite* m_pressImage = nullptr;

private:
    /// How a graphic looked before the press.
    struct Kept {
        Weak<Graphic> graphic;
        Color color;
        Color outline;
        const Sprite* sprite = nullptr;
    };

    void OnDisable() override { OnPointerUp(); }
    void PressSubtree(const Node& node);
    void Press(Graphic& graphic);
    void Release(const Kept& kept) const;

    Targets m_graphics;
    std::vector<Kept> m_kept;
    bool m_checkPointDown = false;
};

}  // namespace solvarra
