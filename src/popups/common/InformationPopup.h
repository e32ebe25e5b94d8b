#pragma once

#include <string_view>

#include "framework/TapToClosePopup.h"

namespace solvarra {

class Image;

/// A card with a picture, a name and a description.
class InformationPopup : public TapToClosePopup {
public:
    void Build(Node& root);
    void Init(std::string_view spriteName, std::string_view groupName, std::string_view name, std::string_view desc);

private:
    Image* m_img = nullptr;
    Label* m_name = nullptr;
    Label* m_desc = nullptr;
};

}  // namespace solvarra
