/*
 * Fills the part that the item cards share. ShowMarketItem looks up the table row, sets the
 * heading and the price range, and returns the row so that a card can add its own facts.
 */
#include "popups/food/ItemCardPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/kit/Kit.h"
#include "popups/food/ItemPicture.h"
#include "state/GameManager.h"

namespace solvarra {

void ItemCardPopup::ShowHeading(eFoodCategoryType category, int number, eFoodGradeType grade, std::string_view name) {
    m_gradeBox->SetSprite(GradeBoxArt(grade));
    m_picture->Show(category, number, grade);
    m_name->SetText(GameManager::ConvertTextToColor(name));
}

const FoodItemData* ItemCardPopup::ShowMarketItem(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade,
                                                  Label& purchasePrice) {
    const FoodItemData* row = GameManager::Instance().GetItemXMLData(category, type);
    // Checked before anything is written, so a failed lookup cannot leave a half-changed card.
    if (!row) {
        Log::Warning("ItemInformation:: Init - foodData is null");
        return nullptr;
    }
    ShowHeading(category, ToInt(type), grade, GameManager::GetFoodItemName(category, type, grade));
    // Prices from 10 to 25 read as "10~25".
    purchasePrice.SetText(Format("{0}~{1}", row->priceMin(), row->priceMax()));
    return row;
}

const Sprite* ItemCardPopup::GradeBoxArt(eFoodGradeType grade) {
    // A grade that sorts below Normal gets Normal's tile, so no name is built for art of a lower
    // grade.
    return ui::Art(Format("Icon/GradeBox{0}", std::max(grade, eFoodGradeType::Normal)));
}

}  // namespace solvarra
