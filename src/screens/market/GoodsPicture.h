#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Image;
class ItemPicture;
class Label;

/// Some units of an item on display: its picture on a white rim, their number, and the glow of a rare one.
class GoodsPicture : public Component {
public:
    static constexpr Color kSoldOutTint{0.5F, 0.5F, 0.5F, 1};

    void Build(Node& root, float side);

    void Init(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade, int count);
    /// With none left, the picture turns grey and all else goes.
    void SetCount(int count);
    void ChangeDisable() { SetCount(0); }

private:
    Image* m_imageBG = nullptr;
    ItemPicture* m_picture = nullptr;
    Label* m_countText = nullptr;
};

/// One of the black cat's gifts on its table.
using BlackCatItem = GoodsPicture;

}  // namespace solvarra
