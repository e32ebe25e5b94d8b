#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace solvarra {

class Button;
class Label;

/// The lines of the record page, and its buttons to the achievements and the tutorials.
class ReportDetailPopup_Info : public Component {
public:
    void Build(Node& root);

    /// Writes the figures as they are now.
    void Init();

    void OnClickBtnAchiement();
    void OnClickBtnTutorial();

private:
    struct Figure {
        /// Also the end of its caption's key.
        std::string_view name;
        std::string_view icon;
        std::string value;
    };

    /// From top to bottom.
    static std::vector<Figure> ReadFigures();

    void Awake() override;
    /// Adds the next line, and returns the label for its value.
    Label& AddLine(const Figure& figure);

    Button* m_btnAchiement = nullptr;
    Button* m_btnTutorial = nullptr;
    std::vector<Label*> m_values;
};

}  // namespace solvarra
