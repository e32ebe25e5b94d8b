#pragma once

#include <string_view>

#include "framework/TapToClosePopup.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class FoodItemData;
class Image;
class ItemPicture;
struct Sprite;

/// What the cards about one ingredient, drink, dessert or dish share: its picture and its name, above their facts.
class ItemCardPopup : public TapToClosePopup {
public:
    /// The tile that stands behind a picture of this grade.
    static const Sprite* GradeBoxArt(eFoodGradeType grade);

protected:
    /// `number` is the item's or the dish's.
    void ShowHeading(eFoodCategoryType category, int number, eFoodGradeType grade, std::string_view name);
    /// Shows the heading and the purchase price of something sold at the market, and returns its table row. Without
    /// one it warns, and the card stays as it was.
    const FoodItemData* ShowMarketItem(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade,
                                       Label& purchasePrice);

    /// For templates. Returns the panel, whose top is taken by the picture and the name.
    Node& BuildItemCard(Node& root, float height, Vec2 position = {});

    ItemPicture* m_picture = nullptr;

private:
    Image* m_gradeBox = nullptr;
    Label* m_name = nullptr;
};

}  // namespace solvarra
