/*
 * Drives the market with queued random numbers and checks what the stalls, the black cat's gifts
 * and the cat's walking directions come out as. The tests first bring the game to a state through
 * purchases and upgrades, then queue draws in platform.random.nextInts or set a special day, then
 * trigger a refresh and read the result back through getters. That order matters, since a refresh
 * can use just what has been set before it.
 */
#include "framework/anim/WayPointData.h"
#include "state/StateTest.h"

namespace solvarra {
namespace {

using MarketTest = StateTest;

// The queued draw names Onion, yet the new slot must show Potato, so the refresh does not simply
// take over the number drawn.
TEST_F(MarketTest, ANewSlotShowsTheNewItem) {
    ShopkeeperData& stall = *game.GetShopkeeperData(0);
    while (stall.GetItemSlotCount() < 2) game.AddUpgrade(Upgrade::Market_FoodMaterial, false);
    // Queued after the loop, so that no draw made by the purchases can use the number up.
    platform.random.nextInts = {ToInt(Item::Onion)};
    stall.RefreshData_NewItem();
    EXPECT_EQ(stall.GetCurrentItemListCount(), 2);
    EXPECT_EQ(stall.GetCurrentItemType(1), Item::Potato);
}

TEST_F(MarketTest, SpecialDaysTouchOnlyTheirOwnGoods) {
    Staging::BuyEverything();
    using enum eSpecialDayType;
    for (const eSpecialDayType day : {DrinkDiscount, DrinkCountUp, DrinkGradeUp}) {
        Staging::SetSpecialDay(day);
        int otherGoodsUntouched = 0;
        // Other goods can meet the day's condition by chance, so 20 restocks are gathered and one
        // miss among them is enough.
        for (int restock = 0; restock < 20; ++restock) {
            game.RefreshShopkeeperData();
            for (int seat = 0; seat < ShopkeeperData::kStallCount; ++seat) {
                const ShopkeeperData& stall = *game.GetShopkeeperData(seat);
                // Seats 0 to 2 find their effect by offset, seat 2 being
                // IncreaseCountOfFoodMaterial + 2, which needs those enumerators to stay in stall
                // order.
                const Effect counts = seat == 3
                                          ? Effect::IncreaseCountOfItem
                                          : static_cast<Effect>(ToInt(Effect::IncreaseCountOfFoodMaterial) + seat);
                for (int slot = 0; slot < stall.GetItemSlotCount(); ++slot) {
                    const ShopkeeperData::ItemData& goods = *stall.GetItemData(slot);
                    const Category category = game.ConvertItemTypeToFoodCategoryType(goods.foodItemType());
                    const bool isRare = goods.foodGradeType() == Grade::Rare;
                    const bool touched =
                        day == DrinkDiscount
                            ? goods.price() == game.GetItemXMLData(category, goods.foodItemType())->priceMin()
                        : day == DrinkCountUp
                            ? goods.count() == static_cast<int>(game.GetUpgradeValueMax(stall.upgradeType(), counts))
                            : isRare;
                    // Drinks must be touched, whichever stall sells them; for other goods either
                    // outcome passes here.
                    EXPECT_TRUE(touched || category != Category::Drink) << EnumName(day);
                    EXPECT_TRUE(isRare || seat != 3);
                    otherGoodsUntouched += !touched;
                }
            }
        }
        // On DrinkGradeUp the goods of seat 3 count as touched, because they have to be rare
        // anyway; the miss must come from another seat.
        EXPECT_GT(otherGoodsUntouched, 0) << EnumName(day);
    }
}

TEST_F(MarketTest, StallsOpenOnceAndInAnyOrder) {
    Staging::Buy(Upgrade::Market_Dessert);
    EXPECT_TRUE(game.IsPossiblePurchaseDessert());
    EXPECT_FALSE(game.IsPossiblePurchaseDrink());

    ShopkeeperData& stall = *game.GetShopkeeperData(2);
    for (int sale = 0; sale < 5; ++sale) stall.RemoveItemCount(0);
    // Opening the stall again must neither add a third one nor refill slot 0, which the five sales
    // have emptied.
    game.AddShopkeeper(2, Upgrade::Market_Dessert);
    EXPECT_EQ(game.GetShopKepperCount(), 2);
    EXPECT_EQ(stall.GetCurrentItemCount(0), 0);
    EXPECT_FALSE(stall.IsPossiblePurchase()) << "a sold-out slot does not count";
    stall.RefreshShopkeeperData();
    // At a price of 12 this leaves 11 gold, so the restocked stall is still out of reach.
    Staging::SetGold(stall.GetItemPrice(0) - 1);
    EXPECT_FALSE(game.IsPossiblePurchaseDessert());
}

TEST_F(MarketTest, TheBlackCatGrowsMoreGenerous) {
    const auto dearestGift = [this] {
        platform.random.nextInts = {999};
        game.ResetRestart();
        return game.blackCatData().GetItemData(0)->foodItemType();
    };
    Staging::Buy(Upgrade::Market_BlackCat);
    platform.random.nextInts = {0, 2};
    game.blackCatData().RefreshFreeFoodData_FoodMaterial();
    // Korean puts the number before a counting word, the others put × before the number; a
    // no-break space joins either form to the name.
    for (const auto& [language, gift] : {std::pair{eLanguageType::Korean, "토마토\u00a02개"},
                                         {eLanguageType::German, "Tomate\u00a0×2"},
                                         {eLanguageType::English, "Tomato\u00a0×2"}}) {
        Speak(language);
        EXPECT_EQ(game.blackCatData().GetName(), gift);
    }

    game.Test_AddWeek();
    EXPECT_EQ(dearestGift(), Item::Flour);
    Staging::Buy(Upgrade::Market_BlackCat, 4);
    game.blackCatData().SetComplete(true);
    EXPECT_EQ(dearestGift(), Item::Beef);
    EXPECT_FALSE(game.blackCatData().isComplete());
    EXPECT_EQ(game.blackCatData().GetItemData(2)->GetGroupSpriteName(), "Dessert");

    Staging::SetSpecialDay(eSpecialDayType::DrinkGradeUp);
    game.blackCatData().RefreshFreeFoodData_Drink();
    // The gifts are joined in slot order, and the middle one, the drink, has to carry the Rare
    // mark.
    EXPECT_THAT(game.blackCatData().GetName(),
                testing::ContainsRegex("^Beef\u00a0×[0-9], \\(\\(Rare\\)\\) .*\u00a0×1, .*\u00a0×1$"));
}

// A change of stall can take three legs; within one stall the slots decide and the third leg is
// None.
TEST_F(MarketTest, TheCatFacesTheWayItWalks) {
    const auto legs = [](int from, int to, int fromSlot = 0, int toSlot = 0) {
        return Format("{0} {1} {2}", GameManager::GetDirectionType_MoveToShopkeeper_First(from, to, fromSlot, toSlot),
                      GameManager::GetDirectionType_MoveToShopkeeper_Second(from, to, fromSlot, toSlot),
                      GameManager::GetDirectionType_MoveToShopkeeper_Third(from, to, fromSlot, toSlot));
    };
    EXPECT_EQ(legs(-1, 0), "Left None None");
    EXPECT_EQ(legs(-1, 3), "Back Back Left");
    EXPECT_EQ(legs(-1, 4), "Back Right Right");
    EXPECT_EQ(legs(1, 2), "Right Right Right");
    EXPECT_EQ(legs(2, 1), "Left Left Left");
    EXPECT_EQ(legs(3, 0), "Right Front Left");
    EXPECT_EQ(legs(4, 2), "Left Back Right");
    EXPECT_EQ(legs(0, 0, 1, 2), "Left Right None");
    EXPECT_EQ(legs(0, 0, 0, 3), "Back Right None");
    EXPECT_EQ(legs(3, 3, 3, 1), "Right Left None");
    // Going from slot 4 to slot 4 still yields a first leg, Back.
    EXPECT_EQ(legs(2, 2, 4, 4), "Back None None");

    EXPECT_EQ(game.GetShopkeeperItemPosition(0, 1), Vec2(-95, -295));
    EXPECT_EQ(game.GetShopkeeperItemPosition(2, 1), Vec2(95, 65));
    EXPECT_EQ(game.GetShopkeeperItemPosition(3, 3), Vec2(-220, 405));
}

}  // namespace
}  // namespace solvarra
