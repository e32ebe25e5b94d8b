#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class Label;

/// One line of a card: an icon, a caption with its colon, and a value.
class FactRow : public Component {
public:
    static constexpr float kPitch = 76;

    /// The caption with its colon as the language writes it, "Caption :", and without the spaces, "Caption:", where
    /// they would just tip it over the line.
    static std::string FieldLabel(std::string_view caption);

    /// The value's label is named after the caption's key.
    void Build(Node& root, Vec2 position, std::string_view icon, std::string_view key);
    Label& Value() const { return *m_value; }

private:
    void Awake() override;

    std::string m_key;
    Label* m_caption = nullptr;
    Label* m_value = nullptr;
};

}  // namespace solvarra
