/*
 * Fills the stores through GameManager and checks how the inventory, the dish list and their cards
 * draw that state. The fixture starts with the tutorial finished, since an unfinished one changes
 * what the plus button does. Boxes are numbered from Box00, so tests find the last filled box, the
 * free ones and the plus by name. A separate small fixture checks how field labels are punctuated
 * in several languages.
 */
#include "engine/scene/Node.h"
#include "framework/Messages.h"
#include "framework/PopupManager.h"
#include "popups/food/FactRow.h"
#include "popups/food/FoodAddPopup.h"
#include "popups/food/FoodListPopup.h"
#include "popups/food/InventoryPopup.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

using enum eFoodCategoryType;
using Grade = eFoodGradeType;
using Item = eFoodItemType;

class FoodPopupsTest : public GameTest {
protected:
    void SetUp() override {
        m_stage = &StartStage();
        State().SetTutorialType(eTutorialType::AllFinish);
        State().RefreshUpgradeData();
    }

    static GameManager& State() { return GameManager::Instance(); }

    template <class Popup>
    static Popup& Open() {
        return *PopupManager::Instance().Show<Popup>();
    }

    void ShotAtRest(std::string_view name) {
        Wait(1);
        Shot(name);
    }

    void ScrollToTheEnd() {
        // Four long drags are meant to pass the end of the list, and the pause lets it come to
        // rest.
        for (int i = 0; i < 4; ++i) driver->Drag({0, -300}, {0, 400});
        Wait(1);
    }

    Node* m_stage = nullptr;
};

TEST_F(FoodPopupsTest, InventoryShowsEachUnitThenTheFreePlacesAndThePlus) {
    // Opens on another category first, so the tap on the ingredient tab below has to draw the
    // stock that was added while the popup was open.
    Open<InventoryPopup>().Init(Dessert);
    ShotAtRest("inventory-empty");
    State().AddFoodItem(FoodMaterial, Item::Tomato, Grade::Rare);
    State().AddFoodItem(FoodMaterial, Item::Onion, Grade::Normal);
    Tap("BtnFoodMaterial");
    EXPECT_TRUE(Shows("Box00/Picture/Image/Glow"));
    EXPECT_FALSE(Shows("Box01/Picture/Image/Glow"));
    EXPECT_FALSE(Shows("Box02/Picture"));
    EXPECT_EQ(WaitFor("BoxAdd").LocalPosition(), (Vec2{125, 357.5F}));

    Tap("Box00");
    ShotAtRest("card-ingredient");
    EXPECT_EQ(TextOf("Name"), "Rare Tomato");
    // Rarity is marked differently in the two places. A rare item glows in its box but only
    // sparkles on its card, and the glow on a card belongs to a super rare one, as the cocktail in
    // the next test has.
    EXPECT_TRUE(Shows("Frame/Picture/Sparkle"));
    EXPECT_FALSE(Shows("Frame/Picture/Image/Glow"));
    driver->Back();

    Tap("BoxAdd");
    WaitFor("UpgradePopup");
    State().AddUpgrade(eUpgradeType::Restaurant_FoodMaterialInventory, false);
    State().RefreshUpgradeData();
    driver->Back();
    WaitUntilGone("UpgradePopup");
    // The plus moves from x 125 to 250, so the inventory under the upgrade popup took up the new
    // room on return, without being opened again.
    EXPECT_EQ(WaitFor("BoxAdd").LocalPosition().x, 250);
}

TEST_F(FoodPopupsTest, InventoryShowsTheBasketAtTheMarket) {
    State().SetInventoryList_Temp();
    State().AddFoodItem_Temp(Drink, Item::Cocktail, Grade::SuperRare);
    auto& popup = Open<InventoryPopup>();
    popup.Init(Drink);
    // The cocktail lies in the temporary list only, which the restaurant's view must not show.
    // Once the current screen is the market, a second Init on the same popup reads that list.
    EXPECT_FALSE(Shows("Box00/Picture"));

    State().SetCurrentUIType(eUIType::Solvarra);
    popup.Init(Drink);
    Tap("Box00");
    ShotAtRest("card-drink");
    EXPECT_TRUE(Shows("Frame/Picture/Image/Glow"));
    // Expected prices come from the item's own data row, so a change of the game's figures doesn't
    // break the test.
    const FoodItemData& row = *State().GetDrinkXMLData(Item::Cocktail);
    EXPECT_EQ(TextOf("PurchasePrice"), Format("{0}~{1}", row.priceMin(), row.priceMax()));
    EXPECT_EQ(TextOf("SellPrice"), Format("{0}", row.price()));
    EXPECT_EQ(TextOf("FoodEffect"), Format("{0}%", GameManager::GetOnMoreFoodPercent(Grade::SuperRare)));
}

TEST_F(FoodPopupsTest, DishListOpensRecipesAndHasNoPlusWhenOverfull) {
    auto& popup = Open<FoodListPopup>();
    ShotAtRest("dishes-empty");
    EXPECT_TRUE(Shows("BoxAdd"));

    State().AddFood(Food, Grade::Rare, ToInt(Item::Hamburger));
    // The comparison includes equality, so the loop ends one dish past the room: with room for 6
    // it stops at 7. That is the overfull case, not merely the full one.
    while (State().GetInventoryCount_Food() <= State().GetInventoryCapacity(Food)) {
        State().AddFood(Food, Grade::Normal, ToInt(Item::OnionRings));
    }
    // The list was drawn before the dishes were added and needs to be told.
    popup.RefreshItemList();
    EXPECT_FALSE(Shows("BoxAdd"));

    Tap("Box00");
    ShotAtRest("card-dish");
    EXPECT_EQ(TextOf("SellPrice"), "56");
    // Two ingredients stand evenly around the middle, and a dish with one, below, has it at x 0.
    EXPECT_EQ(WaitFor("Material0").LocalPosition(), (Vec2{-85, 80}));
    EXPECT_EQ(WaitFor("Material1").LocalPosition(), (Vec2{85, 80}));
    driver->Back();

    Tap("Box03");
    EXPECT_EQ(WaitFor("Material0").LocalPosition(), (Vec2{0, 80}));
    EXPECT_FALSE(Shows("Material1"));
    EXPECT_EQ(TextOf("FoodEffect"), "10%");
    driver->Back();
    WaitUntilGone("FoodInformationPopup");
    driver->Tap(Vec2{0, 0});
    WaitUntilGone("FoodListPopup", 1);
}

TEST_F(FoodPopupsTest, AFullStoreThatCanGrowNoMoreOffersNoPlus) {
    Staging::Buy(eUpgradeType::Restaurant_DessertInventory, 99);
    Staging::Buy(eUpgradeType::Restaurant_FoodInventory, 99);
    // The 99 purchases are meant to exceed what can be bought. These checks stop the test if
    // either store could still grow, since the plus would then rightly be there.
    ASSERT_TRUE(State().CheckInventoryCapacityMax(Dessert));
    ASSERT_TRUE(State().CheckInventoryCapacityMax(Food));
    const int desserts = State().GetInventoryCapacity(Dessert);
    const int dishes = State().GetInventoryCapacity(Food);
    for (int i = 0; i < desserts; ++i) State().AddFoodItem(Dessert, Item::Cake, Grade::Normal);
    for (int i = 0; i < dishes; ++i) State().AddFood(Food, Grade::Normal, ToInt(Item::OnionRings));

    // The stock keeps one box beyond its room, which stays empty; the dishes have just their room.
    Open<InventoryPopup>().Init(Dessert);
    ScrollToTheEnd();
    // With room for 20 desserts, Box19 is filled, Box20 is there but empty and Box21 doesn't
    // exist. For 20 dishes the list below ends at Box19.
    EXPECT_TRUE(Shows(Format("Box{0:00}/Picture", desserts - 1)));
    EXPECT_TRUE(Shows(Format("Box{0:00}", desserts)));
    EXPECT_FALSE(Shows(Format("Box{0:00}/Picture", desserts)));
    EXPECT_FALSE(Shows(Format("Box{0:00}", desserts + 1)));
    EXPECT_FALSE(Shows("BoxAdd"));
    Wait(1);
    driver->Back();
    WaitUntilGone("InventoryPopup");

    Open<FoodListPopup>();
    ScrollToTheEnd();
    EXPECT_TRUE(Shows(Format("Box{0:00}/Picture", dishes - 1)));
    EXPECT_FALSE(Shows(Format("Box{0:00}", dishes)));
    EXPECT_FALSE(Shows("BoxAdd"));
}

TEST_F(FoodPopupsTest, ThePlusLeadsNowhereDuringTheTutorial) {
    State().SetTutorialType(eTutorialType::CookFood_InventoryClick);
    Open<InventoryPopup>().Init(FoodMaterial);
    Wait(1);
    TapOver("BoxAdd");
    Wait(1);
    EXPECT_FALSE(Shows("UpgradePopup"));
    EXPECT_EQ(State().tutorialType(), eTutorialType::CookFood_InventoryClick) << "only a box of stock moves it on";
    TapOver("Box00");
    EXPECT_EQ(State().tutorialType(), eTutorialType::CookFood_StartCooking);
}

TEST_F(FoodPopupsTest, FlyingDishesReportTheFirstAndTheLastArrival) {
    for (const int count : {3, 1, 0}) {
        std::string heard;
        auto& popup = Open<FoodAddPopup>();
        popup.Init(7, count, {m_stage, [&](int foodIndex) { heard += Format("all {0}", foodIndex); }});
        popup.PlayFoodAddAnimation();
        // Set after the animation has started, so no arrival may be reported inside that call.
        // With one dish the first arrival is also the last and both callbacks run, in this order.
        // With none the popup never shows and only the final callback is heard.
        popup.SetOnFinishedFoodAddCallback({m_stage, [&] { heard += "first, "; }});
        EXPECT_EQ(Shows("FoodAddPopup"), count > 0);
        WaitUntilGone("FoodAddPopup");
        EXPECT_EQ(heard, count > 0 ? "first, all 7" : "all 7");
    }
}

using FactRowTest = StateTest;

TEST_F(FactRowTest, WritesTheColonAsTheLanguageDoesAndDropsTheSpacesForCaptionsOfMiddlingLength) {
    using enum eLanguageType;
    // French puts a no-break space before the colon at 16 characters and drops it at 18. Japanese
    // has a full-width colon of its own.
    for (const auto& [language, length, ending] : {std::tuple{English, 16, ":"},
                                                   {English, 17, ":"},
                                                   {English, 19, ":"},
                                                   {English, 20, ":"},
                                                   {French, 16, "\u00A0:"},
                                                   {French, 18, ":"},
                                                   {German, 16, ":"},
                                                   {Japanese, 16, "："}}) {
        Speak(language);
        std::string caption;
        // The letter takes two bytes in UTF-8, so a caption of 16 characters is 32 bytes long. A
        // rule that measured bytes would put the limits in the wrong place.
        for (int i = 0; i < length; ++i) caption += "ж";
        EXPECT_EQ(FactRow::FieldLabel(caption), caption + ending);
    }
}

}  // namespace
}  // namespace solvarra
