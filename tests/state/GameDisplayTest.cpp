/*
 * Checks what GameManager prepares for the screen: sprite frames, item names with their grade,
 * coloured text, shortened numbers and label fonts. Names carry the grade in double brackets, and
 * ConvertTextToColor later turns such brackets into a highlight, so the two have to agree on that
 * mark. Names and fonts depend on the language loaded at the moment of the call.
 */
#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "framework/anim/WayPointData.h"
#include "state/StateTest.h"

namespace solvarra {
namespace {

using GameDisplayTest = StateTest;

TEST_F(GameDisplayTest, FramesAreFoundByName) {
    const GameManager::Frames walk = game.GetCharacterSpriteArr(3, eDirectionType::Front, eCharacterMoveType::Walk);
    ASSERT_GT(walk.size(), 1U);
    // Frame numbers in sprite names count from 01 while the array counts from 0, so index 1 holds
    // frame 02.
    EXPECT_EQ(walk[1]->name, "Character03_Walk_Front_02");
    EXPECT_FALSE(game.GetCharacterWhiteSpriteArr(3, eDirectionType::Front, eCharacterMoveType::StandBy).empty());
    EXPECT_FALSE(game.GetMyCharacterSpriteArr(eDirectionType::Back, eCharacterMoveType::Walk).empty());
    EXPECT_FALSE(game.GetMyCharacterWhiteSpriteArr(eDirectionType::Back, eCharacterMoveType::Walk).empty());
    EXPECT_FALSE(game.GetMyCharacterMessageSpriteArr(eCharacterMessageType::Yawn).empty());
    EXPECT_TRUE(game.GetSpriteArr("Nothing", "Icon").empty());
    // A draw far beyond the number of characters must still give an existing image; it ends at 26.
    platform.random.nextInts = {999};
    EXPECT_EQ(game.GetRandomCharacterImage(), 26);
}

TEST_F(GameDisplayTest, ItemsAreNamedWithTheirGrade) {
    EXPECT_EQ(game.GetFoodItemName(Category::Drink, Item::Cola, Grade::Normal), "Cola");
    EXPECT_EQ(game.GetFoodItemName(Category::Drink, Item::Cola, Grade::Rare), "((Rare)) Cola");
    // Dishes have no name here and yield an empty text; GetFoodName below names them by number.
    EXPECT_EQ(game.GetFoodItemName(Category::Food, Item::Hamburger, Grade::Rare), "");
    EXPECT_EQ(game.GetFoodName(4, Grade::Normal), "Hamburger");
    EXPECT_EQ(game.GetFoodName(4, Grade::SuperRare), "((Super Rare)) Hamburger");
    EXPECT_EQ(game.GetFoodItemWhiteSpriteName(Category::Food, 4), "FoodWhite04");
    EXPECT_EQ(game.GetFoodItemSpriteName(Category::None, 4), "");
    // The count marker still belongs to its category, whereas a dish such as Empanada converts to
    // None.
    EXPECT_EQ(game.ConvertItemTypeToFoodCategoryType(Item::FoodMaterialCount), Category::FoodMaterial);
    EXPECT_EQ(game.ConvertItemTypeToFoodCategoryType(Item::Empanada), Category::None);
}

TEST_F(GameDisplayTest, EachLanguageJoinsGradeAndNameInItsOwnOrderAndForm) {
    using enum eLanguageType;
    // The grade cannot be one fixed word per language. In German it follows the noun's gender and
    // number: Seltene Zwiebel, Seltener Käse, Superseltenes Spiegelei. Spanish and Arabic put it
    // after the noun, Thai and Chinese join it without a space, and in Persian the noun itself may
    // take an ending before it, as beer and coffee do but hamburger does not. A normal grade adds
    // nothing.
    const std::tuple<eLanguageType, Category, int, Grade, const char*> cases[] = {
        {German, Category::FoodMaterial, 101, Grade::Rare, "((Seltene)) Zwiebel"},
        {German, Category::FoodMaterial, 105, Grade::Rare, "((Seltener)) Käse"},
        {German, Category::Food, 22, Grade::SuperRare, "((Superseltenes)) Spiegelei"},
        {German, Category::Food, 9, Grade::Rare, "((Seltene)) Pommes frites"},
        {Russian, Category::FoodMaterial, 101, Grade::Rare, "((Редкий)) лук"},
        {Russian, Category::Drink, 202, Grade::SuperRare, "((Суперредкое)) пиво"},
        {Russian, Category::Food, 32, Grade::Rare, "((Редкий)) биф Веллингтон"},
        {Spanish, Category::FoodMaterial, 101, Grade::Rare, "Cebolla ((especial))"},
        {Spanish, Category::Food, 9, Grade::SuperRare, "Patatas fritas ((superespeciales))"},
        {French, Category::FoodMaterial, 101, Grade::Rare, "Oignon ((rare))"},
        {PortugueseBrazil, Category::FoodMaterial, 101, Grade::Rare, "Cebola ((rara))"},
        {Dutch, Category::Dessert, 307, Grade::Rare, "((Zeldzaam)) ijsje"},
        {Arabic, Category::Food, 7, Grade::Rare, "بيتزا الخضار ((النادرة))"},
        {Thai, Category::FoodMaterial, 101, Grade::Rare, "หัวหอม((หายาก))"},
        {ChineseSimplified, Category::FoodMaterial, 101, Grade::Rare, "((稀有))洋葱"},
        {Korean, Category::FoodMaterial, 101, Grade::SuperRare, "((슈퍼 레어)) 양파"},
        {Polish, Category::Drink, 205, Grade::Rare, "((Wyborne)) kakao"},
        {Polish, Category::Food, 8, Grade::SuperRare, "((Superwyborna)) zupa cebulowa"},
        {Persian, Category::Drink, 202, Grade::Rare, "آبجوی ((کمیاب))"},
        {Persian, Category::Drink, 203, Grade::Rare, "قهوهٔ ((کمیاب))"},
        {Persian, Category::Food, 4, Grade::Rare, "همبرگر ((کمیاب))"},
        {German, Category::FoodMaterial, 101, Grade::Normal, "Zwiebel"},
    };
    for (const auto& [language, category, number, grade, name] : cases) {
        Speak(language);
        // Dishes go through GetFoodName by their plain number, because GetFoodItemName returns an
        // empty text for them.
        EXPECT_EQ(category == Category::Food ? game.GetFoodName(number, grade)
                                             : game.GetFoodItemName(category, eFoodItemType{number}, grade),
                  name);
    }
}

TEST_F(GameDisplayTest, BracketsHighlightAndNumbersShorten) {
    const std::string body = "<color=#323232>";
    // Closes the body colour before opening its own, so colour tags follow one another and do not
    // nest; the body colour is opened again after the highlighted part.
    const std::string highlight = "</color><color=#DC6432>";
    // Closing brackets without an opening pair stay in the text as they are.
    EXPECT_EQ(game.ConvertTextToColor("a))"), body + "a))</color>");
    // Of three brackets the inner two mark the highlight. The outer one is printed in the body
    // colour, so "(((c)))" shows as (c) with only the c highlighted.
    EXPECT_EQ(game.ConvertTextToColor("((a)) b (((c)))"),
              Format("{0}{1}a</color>{0} b ({1}c</color>{0})</color>", body, highlight));
    // Shortening cuts off and does not round: 999,999 becomes 999k and 1,500,000 becomes 1m.
    // Numbers below 1000, negative ones included, are written out in full.
    for (const auto& [number, text] :
         {std::pair{-5000, "-5000"}, {999, "999"}, {1000, "1k"}, {999'999, "999k"}, {1'500'000, "1m"}}) {
        EXPECT_EQ(game.ConvertIntToFormatNumber(number), text);
    }
}

TEST_F(GameDisplayTest, LabelsTakeTheLanguagesFontAndLeastSize) {
    // One label serves all the languages, so a font or least size left from the previous round
    // would show.
    Label& label = engine.Root().AddChild("Label").Add<Label>();
    for (const auto& [language, font, minSize] : {std::tuple{eLanguageType::English, "Font/FontKorean", 20},
                                                  {eLanguageType::Japanese, "Font/FontJapanese", 30},
                                                  {eLanguageType::Thai, "Font/FontDefault", 30},
                                                  {eLanguageType::French, "Font/FontDefault", 20}}) {
        LocalizeManager::Instance().SetCurrLanguage(language);
        // The texts of the former language are dropped before those of the newly set one are
        // loaded; LocalizeText comes last because it works from the current language.
        LocalizeManager::Instance().Clear();
        LocalizeManager::Instance().LoadLocalization();
        game.LocalizeText(label, 30);
        EXPECT_EQ(label.Request().font, resources.FindFont(font));
        EXPECT_EQ(label.Request().minSize, minSize);
    }
}

}  // namespace
}  // namespace solvarra
