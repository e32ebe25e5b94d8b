#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class Badge;
class Button;
class Image;
class Label;

/// A tab with a picture over its caption and a badge in its corner. It is dimmed while another one is chosen.
class BadgedTab : public Component {
public:
    struct Look {
        std::string_view icon;
        std::string_view key;
        std::string_view badge;
    };

    void Build(Node& root, Vec2 position, float width, const Look& look);

    void SetOnClick(Action onClick);
    void Select(bool selected, Color labelColor);
    void ShowBadge(bool shown);

private:
    Button* m_btn = nullptr;
    Image* m_img = nullptr;
    Label* m_text = nullptr;
    Badge* m_badge = nullptr;
};

}  // namespace solvarra
