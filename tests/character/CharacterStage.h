/*
 * Puts the cat and its pet on a small stage where they can be given jobs without guests or a till,
 * and adds shortcuts for buying upgrades. Orders go to the cat as messages, and what it reports
 * lands in `floor`, which listens in place of the restaurant's screen. A test asks with `Serve`,
 * `Clear` or `TakePayment`, lets time pass with one of the waits, and compares the strings that
 * `TakeHeard` hands out. Nothing here answers the cat, so the test itself must end a payment,
 * which `FinishJobs` does.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "character/MyCharacter.h"
#include "character/MyCharacterPet.h"
#include "character/PetController.h"
#include "state/GameManager.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {

// The count is the total to reach, not a number to add: `BuyChairs(3)` after `BuyChairs(2)` goes
// on to three chairs, not five.
inline void BuyChairs(int count) {
    Staging::BuyUntil(eUpgradeType::Restaurant_Seat, eUpgradeRewardType::Chair, static_cast<float>(count));
}

/// Every upgrade of the cat's work, and fever time on top.
inline void MakeCatFastest() {
    using enum eUpgradeType;
    GameManager& game = GameManager::Instance();
    for (const eUpgradeType type : {MyCharacter_MoveSpeed, MyCharacter_DishWashing, MyCharacter_CleanSeat,
                                    MyCharacter_TakeOutFood, MyCharacter_Payment, MyCharacter_Serve}) {
        while (!game.CheckFinishedUpgrade(type, game.GetUpgradeNextSeq(type))) game.AddUpgrade(type, false);
    }
    game.SetMyCharacterFeverTime(true);
    // Comes after the buying, since the speeds stand for the levels as of the last refresh.
    game.RefreshUpgradeData();
}

/// The cat and its pet at home on bare layers, with a floor that only listens.
class CharacterStage : public GameTest {
protected:
    using Status = eMyCharacterStatusType;
    using Messages = std::vector<std::string>;

    /// Writes down what it hears as "<number>:<value>".
    struct Listener : Tracked, IMessageable {
        Messages heard;
        void OnMessage(eMessageType type, std::string_view value) override {
            heard.push_back(Format("{0}:{1}", static_cast<int>(type), value));
        }
    };

    void SetUp() override {
        Node& stage = StartStage();
        Game().SetTutorialType(eTutorialType::AllFinish);
        Game().SetCurrentUIType(eUIType::MyRestaurant);
        MessageManager::Instance().AttachListener(eMessageReceiver::UIMyRestaurant, &floor);
        const auto layer = [&stage](std::string_view name) -> Node& { return stage.AddChild(name); };
        Node& title = layer("Title");
        Node& market = layer("Market");
        Node& back = layer("BackCustomer");
        Node& chair = layer("FrontChair");
        Node& table = layer("FrontTable");
        Node& food = layer("FrontFood");
        Node& counter = layer("FrontCounter");

        pets = &Instantiate<PetController>(stage, "Pets");
        pets->Init();
        pets->SetParentPosition(title, market, back, chair, table, food, counter);
        pet = stage.Find("MyCharacterPet01");
        cat = &Instantiate<MyCharacter>(chair, "Cat");
        cat->SetParentPosition(market, chair, table, food, counter);
        cat->Init();
        cat->PlayAnimation_AppearFromTitle(nullptr);
        pets->PlayAnimation_AppearFromTitle();
        Wait(4);
        // Drops what the arrival reported, so that a test begins with an empty list.
        floor.heard.clear();
    }

    static GameManager& Game() { return GameManager::Instance(); }

    // The cat reports the numbers the other way round: `Serve(0, 5)` leads to "24:5,0", with the
    // customer before the seat.
    static void Serve(int seat, int customer = 9, eFoodCategoryType course = eFoodCategoryType::Food) {
        Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_ServeFood, seat, customer, ToInt(course));
    }
    static void Clear(int seat, int plates = 1) {
        Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_CleanPlate, seat, plates);
    }
    static void TakePayment(int customer = 9) {
        Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_PlayGoToPayment, customer);
    }
    static void Tell(eMessageType type) { Send(eMessageReceiver::MyCharacter, type); }

    void WaitForStatus(Status status) {
        WaitUntil([&] { return cat->statusType() == status; }, EnumName(status));
    }

    /// Until nothing runs or waits. Payments take no time.
    void FinishJobs() {
        WaitUntil(
            [this] {
                // Sent on each poll because the cat heeds it only once it stands at the till; one
                // sent during the walk there has no effect.
                Tell(eMessageType::MyCharacter_OnFinishedPaymentFood);
                return cat->statusType() == Status::StandBy && Game().GetMyCharacterNextStatusTypeCount() == 0;
            },
            "the jobs to end", 60);
    }

    /// What the floor has heard since last asked, but for the changes of status.
    Messages TakeHeard() {
        std::erase_if(floor.heard, [](const std::string& message) { return message.starts_with("62:"); });
        // Leaves the list empty, so the next call gives only what was heard after this one.
        return std::exchange(floor.heard, {});
    }

    Vec2 CatAt() const { return cat->GetNode().LocalPosition(); }
    Vec2 PetAt() const { return pet->LocalPosition(); }

    Listener floor;
    MyCharacter* cat = nullptr;
    PetController* pets = nullptr;
    Node* pet = nullptr;
};

}  // namespace solvarra
