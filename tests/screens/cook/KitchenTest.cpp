/*
 * Drives the kitchen screen from pantry to finished dish by tapping boxes, slots and buttons, and
 * compares the screen with the shared GameManager. A test stages upgrades and stock, enters the
 * kitchen, puts units on the countertop and then cooks or expects a refusal. Pantry cells are
 * addressed by number in the order of the stock, so the order of that list decides what a later
 * tap picks up. Cooked dishes reach the inventory after the result has been confirmed.
 */
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "popups/food/CookEffectPopup.h"
#include "screens/cook/UICookCountertop.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using enum eFoodGradeType;
using Item = eFoodItemType;

struct Unit {
    Item type;
    eFoodGradeType grade = Normal;
};

// Buys levels until the next one in line counts as finished. The derived figures are refreshed
// once at the end, as the loop asks about the upgrades themselves.
void BuyAll(GameManager& game, eUpgradeType type) {
    while (!game.CheckFinishedUpgrade(type, game.GetUpgradeNextSeq(type))) game.AddUpgrade(type, false);
    game.RefreshUpgradeData();
}

// The loop reads counterTopCount, so the refresh has to run inside it for each check to see the
// level just bought.
void BuySecondSlot(GameManager& game) {
    while (game.counterTopCount() < 2) {
        game.AddUpgrade(eUpgradeType::Restaurant_Seat, false);
        game.RefreshUpgradeData();
    }
}

void BuyEverything(GameManager& game) {
    BuyAll(game, eUpgradeType::Restaurant_Seat);
    BuyAll(game, eUpgradeType::Restaurant_FoodMaterialInventory);
    BuyAll(game, eUpgradeType::Restaurant_FoodInventory);
}

class KitchenTest : public GameTest {
protected:
    static GameManager& State() { return GameManager::Instance(); }

    // Runs prepare before the stock is added: room it buys is there in time, and an inventory it
    // empties does not take the new units with it. The first unit of stock lands in Box00, the
    // second in Box01 and so on.
    void EnterKitchen(const std::vector<Unit>& stock, const Prepare& prepare = {}) {
        StartInRestaurant([&](GameManager& game) {
            if (prepare) prepare(game);
            game.SetCheckTutorial_RareFood();
            game.restaurantData().SetCheckAlreadyInvite_Solvarra(true);
            for (const Unit& unit : stock) game.AddFoodItem(eFoodCategoryType::FoodMaterial, unit.type, unit.grade);
        });
        Tap("BtnGoToUICook");
        WaitFor("BtnStartCooking");
        Wait(0.5F);
    }

    void PutDown(std::initializer_list<int> cells) {
        for (const int cell : cells) Tap(Format("Pantry/Content/Box{0:00}", cell));
    }

    bool InPantry(int cell) { return Shows(Format("Pantry/Content/Box{0:00}/Picture", cell)); }

    void Confirm() {
        Tap("BtnConfirm");
        WaitUntilGone("FoodAddPopup");
        WaitUntilGone("CookEffectPopup");
    }

    /// Cook is refused with the text of `key`, which is then dismissed.
    void ExpectRefusal(std::string_view key) {
        Tap("BtnStartCooking");
        const auto* desc = WaitFor("CommonPopup").Find("Desc")->Get<Label>();
        EXPECT_EQ(desc->Text(), GameManager::ConvertTextToColor(Localize(key)));
        Wait(0.5F);
        Shot(Format("kitchen-{0}", key));
        Tap("BtnConfirm");
        WaitUntilGone("CommonPopup");
    }
};

TEST_F(KitchenTest, CooksEachGradeAndSavesTheDishes) {
    struct Case {
        Unit onion;
        Unit potato;
        eFoodGradeType grade;
        std::string price;
    };
    // The number of rare ingredients decides the grade: none gives Normal, one Rare, two
    // SuperRare. A count beyond that falls back to Normal, as the last check of the test shows
    // with 3.
    for (const Case& c :
         {Case{{Item::Onion}, {Item::Potato}, Normal, "31"}, Case{{Item::Onion, Rare}, {Item::Potato}, Rare, "33"},
          Case{{Item::Onion, Rare}, {Item::Potato, Rare}, SuperRare, "35"}}) {
        SCOPED_TRACE(EnumName(c.grade));
        EnterKitchen({c.potato, c.onion, {Item::Egg}, c.onion, c.potato}, [](GameManager& game) {
            // Emptied for each round, so that the counts of 5, 2 and 1 below owe nothing to dishes
            // or eggs saved by the round before.
            game.savedGame().inventories = {};
            BuyEverything(game);
        });
        const std::string badgeBefore = TextOf("FoodCount");
        // Leaves out cell 2, the egg. Two onions and two potatoes make two sandwiches, hence x2.
        PutDown({0, 1, 3, 4});
        EXPECT_EQ(TextOf("Preview/Count"), "x2");
        Tap("BtnStartCooking");
        EXPECT_FALSE(Shows("BtnConfirm"));
        Wait(1);
        EXPECT_TRUE(Played(c.grade == Normal ? "CookSuccess" : "CookPerfect"));
        EXPECT_EQ(TextOf("SellPrice"), c.price);
        EXPECT_TRUE(Shows("Dish/New"));
        EXPECT_EQ(Shows("RareLight"), c.grade != Normal);
        driver->Back();
        Wait(2);
        Shot(Format("kitchen-result-{0}", c.grade));
        // All five units are still in the pantry while the result is on show. The four used ones
        // are gone by the restart below, which finds the egg alone.
        EXPECT_EQ(State().GetFoodMaterialListCount(), 5);

        Tap("BtnConfirm");
        // Closes a second time right behind the tap. The dishes must still be added once, so the
        // badge reaches 2 and not 4.
        PopupManager::Instance().Get<CookEffectPopup>()->OnClickClose();
        EXPECT_EQ(TextOf("FoodCount"), badgeBefore);
        Wait(0.45F);
        Shot("kitchen-flight");
        WaitUntilGone("FoodAddPopup");
        EXPECT_TRUE(TextOf("FoodCount").starts_with("2/"));
        EXPECT_FALSE(Shows("Slot0/Picture"));

        // Starts the game again, so the dishes and the remaining egg are read from what was saved.
        Start();
        EnterRestaurant();
        ASSERT_EQ(State().GetInventoryCount_Food(), 2);
        const FoodItemData& dish = *State().GetFoodItemData_AtInventory(eFoodCategoryType::Food, 1);
        EXPECT_EQ(dish.index(), ToInt(Item::VegetableSandwich));
        EXPECT_EQ(dish.foodGradeType(), c.grade);
        ASSERT_EQ(State().GetFoodMaterialListCount(), 1);
        EXPECT_EQ(State().GetFoodItemData_AtInventory(eFoodCategoryType::FoodMaterial, 0)->foodItemType(), Item::Egg);
    }
    EXPECT_EQ(UICookCountertop::GradeOfRareCount(3), Normal);
}

TEST_F(KitchenTest, ADishIsASilhouetteUntilItHasBeenCooked) {
    EnterKitchen({{Item::Onion}, {Item::Onion}});
    PutDown({0});
    EXPECT_FALSE(Shows("Slot0/Count"));
    EXPECT_TRUE(Shows("Preview/Unknown"));
    Tap("Preview");
    EXPECT_FALSE(Shows("FoodInformationPopup"));
    Wait(0.5F);
    Shot("kitchen-unknown");
    Tap("BtnStartCooking");
    Confirm();
    EXPECT_TRUE(Shows("BtnKitchenRecipes/Reward"));

    // The first onion has been used up, so the second one is now in cell 0.
    PutDown({0});
    EXPECT_TRUE(Shows("Preview/Known"));
    Tap("Preview");
    EXPECT_EQ(TextOf("SellPrice"), "16");
    driver->Back();
    Tap("BtnStartCooking");
    WaitFor("BtnConfirm");
    EXPECT_FALSE(Shows("Dish/New"));
}

TEST_F(KitchenTest, SlotsHoldOneIngredientInOneGradeAndGiveItBack) {
    EnterKitchen({{Item::Onion}, {Item::Onion, Rare}, {Item::Potato}, {Item::Egg}, {Item::Onion}}, BuyEverything);
    // Traced by cell: onion 0 takes Slot0, rare onion 1 is turned away, potato 2 takes Slot1, egg
    // 3 finds no slot, and onion 4 joins onion 0. Two onions against one potato is then refused,
    // because the amounts must be equal.
    PutDown({0, 1, 2, 3, 4});
    EXPECT_TRUE(InPantry(1)) << "another grade of what is on the countertop";
    EXPECT_TRUE(InPantry(3)) << "no free slot";
    EXPECT_EQ(TextOf("Slot0/Count"), "x2");
    ExpectRefusal("UICook_LackOfMaterialsEquals");

    // The potato leaves first, so Slot1 is free before Slot0. Slot0 gives back its onions in the
    // order they came, cell 0 before cell 4. The last tap on it finds the slot empty and must
    // change nothing.
    Tap("Slot1");
    Tap("Slot0");
    EXPECT_TRUE(InPantry(0));
    EXPECT_FALSE(InPantry(4));
    Tap("Slot0");
    Tap("Slot0");
    PutDown({1});
    EXPECT_TRUE(Shows("Slot1/Picture")) << "the slot that was freed first is used first";
    EXPECT_FALSE(Shows("Slot0/Picture"));

    Tap("BtnLeaveKitchen");
    WaitUntilGone("UICook");
    Tap("BtnGoToUICook");
    Wait(0.5F);
    for (int cell = 0; cell < 5; ++cell) EXPECT_TRUE(InPantry(cell));
    EXPECT_FALSE(Shows("Slot1/Picture"));
}

TEST_F(KitchenTest, AnEmptyPotIsRefused) {
    EnterKitchen({}, [](GameManager& game) { game.AddFood(eFoodCategoryType::Food, Normal, 1); });
    Shot("kitchen-empty");
    ExpectRefusal("UICook_LackOfMaterials");
}

TEST_F(KitchenTest, TooLittleRoomForTheDishesLeadsToTheUpgrades) {
    EnterKitchen({{Item::Onion}, {Item::Onion}}, [](GameManager& game) {
        while (game.CheckIsPossibleAddFood(2)) game.AddFood(eFoodCategoryType::Food, Normal, 1);
    });
    // Two onions would make two dishes, but the staging stopped when two no longer fit. A refusal
    // must spend nothing and leave the countertop as it was.
    PutDown({0, 1});
    ExpectRefusal("Alert_LackOfInventory");
    WaitFor("UpgradePopup");
    EXPECT_EQ(State().GetFoodMaterialListCount(), 2);
    EXPECT_EQ(TextOf("Slot0/Count"), "x2");
}

TEST_F(KitchenTest, AFullyUpgradedKitchenOffersNothingMore) {
    EnterKitchen({}, [](GameManager& game) {
        BuyEverything(game);
        for (int i = 0; game.CheckIsPossibleAddFood(); ++i) {
            game.AddFood(eFoodCategoryType::Food, static_cast<eFoodGradeType>(i % 3 + 1), i + 1);
        }
        // Fills the pantry in pairs, so neighbours match: cells 0 and 1 are normal onions, cells 2
        // and 3 the next item in Rare. Putting down cells 0 to 3 therefore gives equal amounts,
        // and the missing room is the one reason left to refuse.
        for (int i = 0; i < game.foodMaterialInventoryCapacity(); ++i) {
            game.AddFoodItem(eFoodCategoryType::FoodMaterial, static_cast<Item>(ToInt(Item::Onion) + i / 2 % 8),
                             i / 2 % 3 == 1 ? Rare : Normal);
        }
    });
    EXPECT_EQ(std::ssize(WaitFor("Countertop").Get<UICookCountertop>()->Slots()), State().counterTopCount());
    EXPECT_FALSE(Shows("BoxAdd"));
    PutDown({0, 1, 2, 3});
    Wait(0.6F);
    Shot("kitchen-full");
    // Drags upwards by 200. Box04 was not put down, so if it can no longer be tapped, it has
    // scrolled out of reach.
    driver->Drag({0, -380}, {0, -180});
    EXPECT_FALSE(driver->TapPoint("Box04")) << "the pantry scrolls";
    ExpectRefusal("Alert_LackOfInventoryMAX");
    EXPECT_FALSE(Shows("UpgradePopup"));

    Tap("BtnKitchenFood");
    Wait(1);
    Shot("dishes-full");
    driver->Back();
    Tap("BtnKitchenInventory");
    Wait(1);
    Shot("inventory-full");
}

TEST_F(KitchenTest, BoughtRoomAndSlotsAppearWithoutDisturbingTheCountertop) {
    EnterKitchen({{Item::Onion}, {Item::Potato}});
    PutDown({0, 1});
    EXPECT_TRUE(InPantry(1));

    Tap("Slot1");
    WaitFor("UpgradePopup");
    driver->Back();
    // The slot is bought in the state alone, so the screen has to be told by message before the
    // lock goes.
    BuySecondSlot(State());
    Send(eMessageReceiver::UICook, eMessageType::UICook_AddCountertop);
    WaitUntilGone("Slot1/Lock");
    PutDown({1});
    EXPECT_TRUE(Shows("Slot1/Picture"));

    // All levels at once, so that the plus has to go as well.
    Tap("BoxAdd");
    WaitFor("UpgradePopup");
    BuyEverything(State());
    driver->Back();
    WaitUntilGone("UpgradePopup");
    // Cells count from 0, so the last box carries the capacity less one.
    EXPECT_TRUE(Shows(Format("Box{0:00}", State().foodMaterialInventoryCapacity() - 1)));
    EXPECT_FALSE(Shows("BoxAdd"));
    EXPECT_FALSE(InPantry(0));
    Tap("Slot0");
    EXPECT_TRUE(InPantry(0));
}

TEST_F(KitchenTest, TheFirstLessonOffersOneStepAtATime) {
    EnterKitchen({{Item::Onion}, {Item::Onion}});
    Tap("BtnLeaveKitchen");
    WaitUntilGone("UICook");
    State().SetTutorialType(eTutorialType::CookFood_InventoryClick);
    Send(eMessageReceiver::GameMain, eMessageType::OnClickCook);
    EXPECT_FALSE(Shows("BtnLeaveKitchen") || Shows("BtnKitchenFood"));

    // During this step a unit cannot be taken back and the pantry cannot be extended. The lesson
    // moves on when the second onion is down, and not before.
    PutDown({0});
    Tap("Slot0");
    Tap("BoxAdd");
    EXPECT_FALSE(InPantry(0) || Shows("UpgradePopup"));
    EXPECT_EQ(State().tutorialType(), eTutorialType::CookFood_InventoryClick);
    PutDown({1});
    EXPECT_EQ(State().tutorialType(), eTutorialType::CookFood_StartCooking);
    Tap("BtnStartCooking");
    EXPECT_EQ(State().tutorialType(), eTutorialType::CookFood_Result);
    Confirm();
    EXPECT_TRUE(Shows("BtnKitchenFood"));
    EXPECT_FALSE(Shows("BtnKitchenRecipes"));
    Tap("BtnLeaveKitchen");
    EXPECT_EQ(State().tutorialType(), eTutorialType::OpenRestaurant);
}

}  // namespace
}  // namespace solvarra
