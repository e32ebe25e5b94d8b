#pragma once

#include <string>
#include <string_view>

#include "state/CallBackType.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Label;
struct Font;

/// The part of `GameManager` that names items and dresses texts. None of it depends on the game in progress.
class GameTexts {
public:
    /// `None` for a dish number: a dish's category is always given, never derived.
    static eFoodCategoryType ConvertItemTypeToFoodCategoryType(eFoodItemType type);

    // The sprite name of an item is also the key of its name. All are empty for what is no category.
    static std::string GetFoodItemSpriteName(eFoodCategoryType category, int number);
    static std::string GetFoodItemSpriteName(eFoodCategoryType category, eFoodItemType type);
    static std::string GetFoodItemWhiteSpriteName(eFoodCategoryType category, int number);
    static std::string GetFoodItemWhiteSpriteName(eFoodCategoryType category, eFoodItemType type);
    static std::string GetFoodItemGroupSpriteName(eFoodCategoryType category);

    /// The name of a food material, drink or dessert, with its highlighted grade if that is Rare or better, in the
    /// order and the form of the language.
    static std::string GetFoodItemName(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade);
    /// The name of a dish, with its highlighted grade if that is Rare or better.
    static std::string GetFoodName(int foodIndex, eFoodGradeType grade);
    /// The grade's text, which may hold a form for each gender or ending of the language's names.
    static std::string GetFoodGradeName(eFoodGradeType grade);
    static std::string GetFoodEatSpeedName(eFoodEatSpeedType speed);

    /// An amount of gold as the language writes it inside a sentence, its digits grouped: "1,500 Gold", "1 500 złota".
    static std::string GetGoldAmount(int gold);

    /// A caption and its colon as the language writes them, "Selling price :"; tight, without the spaces.
    static std::string GetFieldLabel(std::string_view caption, bool isTight = false);

    /// Turns ((highlights)) and (((highlights in brackets))) into colour tags, within the colour of body text.
    static std::string ConvertTextToColor(std::string_view text);
    /// 999, 1k, 999k, 1m.
    static std::string ConvertIntToFormatNumber(int value);

    /// The font of the language in which the texts that are loaded speak.
    static const Font* GetFont();
    /// Gives the label that font and its least size, which is `minSize` only in the scripts that blur when small.
    static void LocalizeText(Label* label, int minSize);
    static void LocalizeText(Label& label, int minSize) { LocalizeText(&label, minSize); }

    static bool CheckNetwork(bool isShowAlertPopup);
    /// Tells the player what went wrong, if the code has a message.
    static void ShowCallbackMessagePopup(eCallBackType code);
};

}  // namespace solvarra
