/*
 * Checks what the cat reports, which jobs it takes, queues or refuses, and where it and the pet
 * end up. Most tests give orders through the stage's helpers and compare the messages that `floor`
 * wrote down, so the expected strings fix both the message numbers and their order. One job runs
 * while up to two wait, and several tests build on that limit. The market tests call the cat's
 * walks directly, and the last ones turn to the pet's idling, its button and the tutorial.
 */
#include <functional>

#include "character/CharacterStage.h"
#include "character/routes/CatRoutes.h"
#include "character/routes/PetRoutes.h"
#include "engine/assets/Sprite.h"
#include "engine/widgets/Image.h"
#include "framework/PopupManager.h"
#include "framework/kit/Kit.h"
#include "popups/animals/ChickenPopup.h"

namespace solvarra {
namespace {

class MyCharacterTest : public CharacterStage {
protected:
    const Sprite* SpriteOf(Node& actor, std::string_view part) { return actor.Find(part)->Get<Image>()->GetSprite(); }

    // Compares with all frames of the animation, so a check does not depend on which one is up at
    // that moment.
    bool ShowsFrameOf(Node& actor, std::string_view part, std::string_view frames) {
        return std::ranges::count(ui::Frames(frames), SpriteOf(actor, part)) > 0;
    }

    /// Every pair of jobs, at every seat. Both actors must come home from it.
    void WorkThroughEveryOrder() {
        BuyChairs(kSeatCount);
        // Asks for at most three jobs, one to run and two to wait, as a fourth would be refused.
        // Each outcome must be heard exactly once, in whatever order, so both a lost job and a
        // doubled one fail.
        const auto run = [this](const std::function<void()>& ask, const Messages& outcomes) {
            ask();
            FinishJobs();
            const Messages heard = TakeHeard();
            for (const std::string& outcome : outcomes) EXPECT_EQ(std::ranges::count(heard, outcome), 1) << outcome;
            EXPECT_EQ(CatAt(), cat_routes::kInitPos);
            // `FinishJobs` watches only the cat, and the pet may still be on its way when the cat
            // stands by.
            WaitUntil([this] { return PetAt() == pet_routes::kInitPos; }, "the pet to come home", 4);
        };
        const std::array courses{eFoodCategoryType::Food, eFoodCategoryType::Drink, eFoodCategoryType::Dessert};
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const std::string served = Format("24:9,{0}", seat);
            const std::string cleared = Format("34:{0}", seat);
            // Wraps around, so the last seat is paired with seat 0.
            const int next = (seat + 1) % kSeatCount;
            run([&] { Serve(seat), TakePayment(), Clear(next); }, {served, "51:", Format("34:{0}", next)});
            // The second guest is customer 8 instead of 9, so the two servings also differ in the
            // customer they report.
            run([&] { TakePayment(), Serve(seat), Serve(next, 8); }, {"51:", served, Format("24:8,{0}", next)});
            run([&] { Clear(seat), Clear(next), TakePayment(); }, {cleared, Format("34:{0}", next), "51:"});
            for (int other = 0; other < kSeatCount; ++other) {
                // The cat refuses to clear the seat that it is serving, so this pair would not
                // give both outcomes.
                if (other == seat) continue;
                // Goes through the courses with the other seat: 1 gives a drink, 2 a dessert and 3
                // food again.
                const eFoodCategoryType course = courses.at(static_cast<std::size_t>(other) % courses.size());
                run([&] { Serve(seat, 9, course), Clear(other); }, {served, Format("34:{0}", other)});
            }
            run([&] { Clear(next), Serve(seat); }, {Format("34:{0}", next), served});
        }
    }
};

TEST_F(MyCharacterTest, ReportsEachStepOfItsJobsInOrder) {
    Serve(0, 5);
    FinishJobs();
    // Takes the list directly, as `TakeHeard` would remove the "62:" entries that show the changes
    // of status.
    EXPECT_EQ(std::exchange(floor.heard, {}),
              (Messages{"62:4", "23:5", "55:5", "48:2.01", "62:5", "49:1", "24:5,0", "62:9", "33:5", "62:3", "42:"}));
    Clear(0, 2);
    FinishJobs();
    EXPECT_EQ(std::exchange(floor.heard, {}),
              (Messages{"62:6", "29:0,2", "62:7", "34:0", "62:8", "50:2.01", "62:9", "30:", "62:3", "42:"}));
    TakePayment(5);
    FinishJobs();
    EXPECT_EQ(floor.heard, (Messages{"62:11", "56:5", "26:5", "62:12", "54:5", "51:", "62:9", "62:3", "42:"}));
}

TEST_F(MyCharacterTest, LetsTwoJobsWaitAndDropsRepeats) {
    Serve(0, 1, eFoodCategoryType::Drink);
    TakeHeard();
    Serve(0, 1);
    TakePayment(2);
    TakePayment(3);
    Clear(1);
    Clear(2);
    // The second serving of seat 0 and the payment of customer 3 repeat jobs already taken, so
    // they leave no trace. The payment of customer 2 and the clearing of seat 1 fill the two
    // waiting places, and the clearing of seat 2 gets "44:".
    EXPECT_EQ(TakeHeard(), (Messages{"56:2", "26:2", "29:1,1", "44:"}));

    // The payment sets out from the served seat, and the clearing from the till.
    WaitForStatus(Status::GoToPayment);
    // The cat may have taken its first step by the time the status is seen, so the place is
    // compared within 10 units.
    EXPECT_LT((CatAt() - Game().GetSeatPos(0)).Length(), 10);
    // "56:2" and "26:2" come a second time here: once when the payment was put in the queue, and
    // again when the cat sets out for it.
    EXPECT_EQ(TakeHeard(), (Messages{"49:3", "24:1,0", "42:", "33:1", "56:2", "26:2", "31:"}));
    WaitForStatus(Status::Paymenting);
    Tell(eMessageType::MyCharacter_OnFinishedPaymentFood);
    WaitForStatus(Status::CleanPlate);
    EXPECT_LT((CatAt() - Game().GetCounterMyCharacterPosition()).Length(), 10);
}

TEST_F(MyCharacterTest, DoesEveryOrderOfJobsAtItsSlowest) {
    WorkThroughEveryOrder();
}

TEST_F(MyCharacterTest, DoesEveryOrderOfJobsAtItsFastest) {
    MakeCatFastest();
    Tell(eMessageType::MyCharacter_StartMyCharacterFeverTime);
    WorkThroughEveryOrder();
}

TEST_F(MyCharacterTest, AFullQueueRefusesEvenAPaymentAndItsTutorialStep) {
    using enum eTutorialType;
    Game().SetTutorialType(ContinueBusiness_FoodPayment);
    Serve(0), Clear(1), Clear(2);
    TakeHeard();
    TakePayment(4);
    // The serving runs and both clearings wait, so the payment is turned away, and the tutorial
    // must stay on its step.
    EXPECT_EQ(TakeHeard(), (Messages{"44:"}));
    EXPECT_EQ(Game().tutorialType(), ContinueBusiness_FoodPayment);
    FinishJobs();

    // A payment that has to wait still moves the tutorial on, and the till does not send the cat off before it is
    // there.
    Serve(0);
    TakeHeard();
    TakePayment(4);
    EXPECT_EQ(TakeHeard(), (Messages{"56:4", "26:4"}));
    EXPECT_EQ(Game().tutorialType(), ContinueBusiness);
    WaitForStatus(Status::GoToPayment);
    Tell(eMessageType::MyCharacter_OnFinishedPaymentFood);
    // Gives the cat time to react to the early message, so that the next check would notice if it
    // had left.
    Wait(0.1F);
    EXPECT_EQ(cat->statusType(), Status::GoToPayment);
    WaitForStatus(Status::Paymenting);
    driver->Log().TakeLines();
}

TEST_F(MyCharacterTest, OpensEachDoorAsItComesToIt) {
    using Walk = void (MyCharacter::*)(Action);
    const struct {
        Walk walk;
        std::string door;
        float after;
    } walks[] = {
        {&MyCharacter::PlayAnimation_AppearFromTitle, "45:", 0.7F},
        {&MyCharacter::PlayMoveAnimation_GoToSolvarra, "46:", 0.8F},
        {&MyCharacter::PlayMoveAnimation_AppearFromSolvarra, "46:", 0.7F},
    };
    for (const auto& [walk, door, after] : walks) {
        SCOPED_TRACE(door);
        cat->Init();
        std::invoke(walk, *cat, nullptr);
        // Looks just before and just after the moment: for 0.7 the door must still be silent at
        // 0.65 and have been heard by 0.75.
        Wait(after - 0.05F);
        EXPECT_EQ(std::ranges::count(TakeHeard(), door), 0);
        Wait(0.1F);
        EXPECT_EQ(TakeHeard(), (Messages{door}));
        // Lets the walk run out before the next round sets the cat back with `Init`.
        Wait(4);
    }
}

TEST_F(MyCharacterTest, LeavesTheMarketLookingWhereItGoes) {
    Game().SetCurrentUIType(eUIType::Solvarra);
    const struct {
        int stall;
        int slot;
        std::string_view frames;
    } visits[] = {{1, 0, "Walk_Right"}, {2, 0, "Walk_Left"}, {3, 1, "Walk_Right"}, {3, 2, "Walk_Left"}};
    for (const auto& [stall, slot, frames] : visits) {
        SCOPED_TRACE(Format("stall {0}, slot {1}", stall, slot));
        cat->Init();
        cat->PlayMoveAnimation_AppearSolvarra(nullptr);
        Wait(1.5F);
        Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_MoveToShopkeeper, stall, slot);
        WaitForStatus(Status::StandBy);
        cat->PlayMoveAnimation_ExitSolvarra(nullptr);
        // Soon enough to catch the first leg of the way out, whose direction depends on the stall
        // and the slot.
        Wait(0.15F);
        EXPECT_TRUE(ShowsFrameOf(cat->GetNode(), "Body", Format("MyCharacter/MyCharacter_{0}", frames)));
        Wait(3);
    }
}

TEST_F(MyCharacterTest, RefusesWhatItCannotWalkTo) {
    Serve(8);
    Serve(0, 1, eFoodCategoryType::FoodMaterial);
    Clear(-1);
    // Sent without the helper, which takes only numbers for a seat.
    Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_CleanPlate, "x", 1);
    EXPECT_EQ(floor.heard, Messages());
    Serve(0);
    // This seat is being served at the moment, so the clearing is refused instead of queued.
    Clear(0);
    EXPECT_EQ(Game().GetMyCharacterNextStatusTypeCount(), 0);
    // One line for each of the five refusals: four before the good serving and one after it.
    EXPECT_EQ(driver->Log().TakeLines().size(), 5U);
}

TEST_F(MyCharacterTest, TheNextDayDropsWhatWasLeft) {
    // The times cut the work off at different points, from just after the start to well into it.
    for (const float worked : {0.1F, 1.0F, 3.0F}) {
        Clear(0), Clear(1), TakePayment();
        Wait(worked);
        cat->ResetRestart();
        pets->ResetRestart();
        // Emptied after both resets, so whatever is heard in the next ten seconds can only come
        // from work that should have been dropped.
        floor.heard.clear();
        driver->TakeSounds();
        Wait(10);
        EXPECT_EQ(floor.heard, Messages());
        EXPECT_EQ(driver->TakeSounds(), Messages());
        EXPECT_EQ(CatAt(), cat_routes::kInitPos);
        EXPECT_EQ(PetAt(), pet_routes::kInitPos);
    }
    // This clearing was waiting when the day was reset. It must count as new work now, not as a
    // repeat, and start at once.
    Clear(1);
    EXPECT_EQ(cat->statusType(), Status::CleanPlate);
}

TEST_F(MyCharacterTest, CarriesAtMostTenPlates) {
    Clear(0, 12);
    WaitForStatus(Status::GoToSink);
    // Twelve plates were asked for, but the picture stops at ten.
    EXPECT_EQ(SpriteOf(cat->GetNode(), "FoodBack"), ui::Art("Common/FoodEmpty10"));
}

TEST_F(MyCharacterTest, GlowsInStepWithItsBodyDuringFeverTime) {
    Serve(0, 1, eFoodCategoryType::Drink);
    // Fever time starts in the middle of a walk, so the glow has to join the animation that the
    // body is already playing.
    Wait(0.25F);
    Tell(eMessageType::MyCharacter_StartMyCharacterFeverTime);
    EXPECT_TRUE(ShowsFrameOf(cat->GetNode(), "White", "MyCharacter_White/MyCharacter_White_Walk_Left"));
    Wait(1);
    EXPECT_TRUE(ShowsFrameOf(cat->GetNode(), "White", "MyCharacter_White/MyCharacter_White_Work_Back"));
    Tell(eMessageType::MyCharacter_FinishMyCharacterFeverTime);
    EXPECT_FALSE(Shows("White"));
}

TEST_F(MyCharacterTest, WalksToOneStallAtATimeAndMayBeSentOnFromAWalksEnd) {
    Game().SetCurrentUIType(eUIType::Solvarra);
    cat->Init();
    cat->PlayMoveAnimation_AppearSolvarra(nullptr);
    Wait(2);
    EXPECT_EQ(PetAt(), pet_routes::kSolvarraPos);
    Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_MoveToShopkeeper, 2, 0);
    Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_MoveToShopkeeper, 1, 0);
    Wait(4);
    // This is the stop at stall 2, so the order for stall 1, sent during the walk, was ignored.
    // The pet stands 80 to the left: 205 - 80 = 125.
    EXPECT_EQ(CatAt(), Vec2(205, -105));
    EXPECT_EQ(PetAt(), Vec2(125, -105));

    int ends = 0;
    // The first walk's end starts a second one, and only the second one counts. `ends` would stay
    // 0 if the cat were not yet free for a new walk when the action runs.
    cat->PlayMoveAnimation_ExitSolvarra({cat, [&] { cat->PlayMoveAnimation_ExitSolvarra({cat, [&] { ++ends; }}); }});
    Wait(8);
    EXPECT_EQ(ends, 1);
}

TEST_F(MyCharacterTest, ThePetIdlesRoundAndRound) {
    // `LookAround` stands at both ends to show that the round starts over after `Blink`.
    for (const char* step : {"LookAround", "Eat", "SitDown", "Sitting", "StandUp", "Blink", "LookAround"}) {
        const std::string frames = Format("Animals_Chicken/Chicken_{0}", step);
        WaitUntil([&] { return ShowsFrameOf(*pet, "Body", frames); }, step, 7);
    }
}

TEST_F(MyCharacterTest, ThePetTellsAboutItselfOnlyOutsideBusinessHours) {
    pets->OpenRestaurant();
    EXPECT_FALSE(Shows("BtnChicken"));
    pets->ResetRestart();
    // The button is there again after the reset, but during the report a tap on it opens nothing.
    Game().SetGameStatusType(eGameStatusType::Report);
    Tap("BtnChicken");
    EXPECT_FALSE(PopupManager::Instance().CheckExist<ChickenPopup>());
    Game().SetGameStatusType(eGameStatusType::StnadBy);
    Tap("BtnChicken");
    EXPECT_TRUE(PopupManager::Instance().CheckExist<ChickenPopup>());
}

TEST_F(MyCharacterTest, MovesTheTutorialOnEvenWithoutItsOverlay) {
    using enum eTutorialType;
    Listener shell;
    MessageManager::Instance().AttachListener(eMessageReceiver::UIMenu, &shell);
    MessageManager::Instance().AttachListener(eMessageReceiver::GameMain, &shell);
    // Sets the step, has the job done to its end and gives back the step that the tutorial has
    // reached by then.
    const auto after = [this](eTutorialType step, const std::function<void()>& ask) {
        Game().SetTutorialType(step);
        ask();
        FinishJobs();
        return Game().tutorialType();
    };
    EXPECT_EQ(after(FoodOrder, [] { Serve(0); }), StandByEatFood);
    EXPECT_EQ(after(CleanSeat, [] { Clear(0); }), FoodPayment);
    EXPECT_EQ(after(FoodPayment, [] { TakePayment(); }), FirstProcessComplete);
    EXPECT_EQ(after(ContinueBusiness_FoodOrder, [] { Serve(0); }), ContinueBusiness);
    EXPECT_EQ(after(ContinueBusiness_CleanSeat, [] { Clear(0); }), ContinueBusiness);
    EXPECT_EQ(after(ContinueBusiness_FoodPayment, [] { TakePayment(); }), ContinueBusiness);
    EXPECT_EQ(std::ranges::count(floor.heard, "129:"), 3);
    EXPECT_EQ(shell.heard, Messages());

    // With two customers in today's report, the same step that led to `ContinueBusiness` above now
    // leads to `Report`, and the shell hears of it for the first time.
    Game().reportData().AddCustomer(Game().dayCount(), 2);
    EXPECT_EQ(after(ContinueBusiness_FoodPayment, [] { TakePayment(); }), Report);
    EXPECT_EQ(shell.heard, (Messages{"79:", "8:"}));
    EXPECT_FALSE(driver->Log().TakeLines().empty());
}

}  // namespace
}  // namespace solvarra
