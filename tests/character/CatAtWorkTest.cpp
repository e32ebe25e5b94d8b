/*
 * Plays whole days and a trip to the market in the running game, with orders sent as messages. The
 * day tests open the restaurant with a number of chairs and guests, then wait for one step of the
 * cat's work after another until the report counts the guests. The other two check where cat and
 * pet stand after a cut-off day and after a walk there and back. The helpers look the actors up by
 * node name, so the restaurant must have been started first.
 */
#include "character/CharacterStage.h"
#include "character/routes/CatRoutes.h"
#include "character/routes/PetRoutes.h"
#include "floor/RestaurantTest.h"

namespace solvarra {
namespace {

using Status = eMyCharacterStatusType;

/// The cat and its pet in the whole game.
class CatAtWorkTest : public RestaurantTest {
protected:
    MyCharacter& Cat() { return *WaitFor("MyCharacter").Get<MyCharacter>(); }
    Vec2 CatAt() { return Cat().GetNode().LocalPosition(); }
    Vec2 PetAt() { return WaitFor("MyCharacterPet01").LocalPosition(); }

    void OpenWithGuests(int chairs, int guests) {
        StartInRestaurant([=](GameManager& game) {
            // A new game already has one chair, so only the larger rooms need buying.
            if (chairs > 1) BuyChairs(chairs);
            Buy(game, eUpgradeType::Restaurant_OpeningHours, kAllLevels);
            Stock(game, guests);
        });
        Open();
        for (int guest = 0; guest < guests; ++guest) CallGuest();
    }

    void WorkUntilCatIs(Status status) {
        const MyCharacter& cat = Cat();
        WorkUntil([&] { return cat.statusType() == status; }, EnumName(status));
    }

    /// Works the day to its end, with a picture of each step of the work.
    void WorkThroughDay(std::string_view name, int guests) {
        // Each wait begins where the last picture left off, so the steps must stand in an order in
        // which the cat still comes to them.
        const std::pair<Status, float> moments[] = {
            {Status::GoToCountertop, 1.4F}, {Status::ServeFood, 0.6F},     {Status::CleanPlate, 0.35F},
            {Status::GoToSink, 0.3F},       {Status::WashingDishes, 1.0F}, {Status::Paymenting, 1.0F},
        };
        // Read before the work, so that the guests are counted for the day that was worked.
        const int day = State().dayCount();
        for (const auto& [status, seconds] : moments) {
            WorkUntilCatIs(status);
            Wait(seconds);
            Shot(Format("cat-{0}-{1}", name, EnumName(status)));
        }
        WorkUntil([] { return State().gameStatusType() == eGameStatusType::Report; }, "the report");
        EXPECT_EQ(State().reportData().GetNumberOfCustomer(day), guests);
    }
};

TEST_F(CatAtWorkTest, WorksThroughADayInTheSmallestRoom) {
    OpenWithGuests(1, 2);
    WorkThroughDay("small", 2);
}

TEST_F(CatAtWorkTest, WorksThroughAFullHouseAtItsSlowest) {
    OpenWithGuests(kSeatCount, kSeatCount);
    WorkThroughDay("large", kSeatCount);
}

TEST_F(CatAtWorkTest, WorksThroughAFullHouseAtItsFastest) {
    OpenWithGuests(kSeatCount, kSeatCount);
    MakeCatFastest();
    Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_StartMyCharacterFeverTime);
    WorkThroughDay("fever", kSeatCount);
}

TEST_F(CatAtWorkTest, LeavesYesterdaysPlatesWhenTheNextDayBegins) {
    OpenWithGuests(4, 4);
    WorkUntilCatIs(Status::CleanPlate);
    Send(eMessageReceiver::GameMain, eMessageType::GameMain_GoToNextDay);
    // The cat stops at once; the wait after this shows that the dropped job does not lead either
    // of them away from home again.
    EXPECT_EQ(Cat().statusType(), Status::StandBy);
    Wait(3);
    EXPECT_EQ(CatAt(), cat_routes::kInitPos);
    EXPECT_EQ(PetAt(), pet_routes::kInitPos);
}

TEST_F(CatAtWorkTest, TakesItsPetToTheMarketAndHomeAgain) {
    StartInRestaurant();
    Shot("cat-home");
    Send(eMessageReceiver::GameMain, eMessageType::OnClickSolvarra);
    Wait(2);
    Shot("cat-leaving");
    Wait(5);
    EXPECT_EQ(CatAt(), cat_routes::kSolvarraPos);
    EXPECT_EQ(PetAt(), pet_routes::kSolvarraPos);
    Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_MoveToShopkeeper, 0, 0);
    Wait(2);
    Shot("cat-at-stall");
    Send(eMessageReceiver::GameMain, eMessageType::OnClickReturnRestaurant);
    Wait(7);
    EXPECT_EQ(CatAt(), cat_routes::kInitPos);
    EXPECT_EQ(PetAt(), pet_routes::kInitPos);
}

}  // namespace
}  // namespace solvarra
