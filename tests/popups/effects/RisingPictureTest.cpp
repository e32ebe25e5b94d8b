/*
 * Counts and places the small pictures that the heart and star effects let rise. Both tests find
 * them by node name among the visible nodes, so whatever else is visible under the name Picture
 * would be counted too.
 */
#include <algorithm>

#include "framework/PopupManager.h"
#include "popups/effects/HeartUpPopup.h"
#include "popups/effects/StarUpEffectPopup.h"
#include "support/GameTest.h"

namespace solvarra {

namespace {

class RisingPictures : public GameTest {
protected:
    std::vector<Vec2> Pictures() {
        std::vector<Vec2> places;
        for (const Node* node : driver->VisibleNodes()) {
            if (node->Name() == "Picture") places.push_back(node->ScreenPosition());
        }
        return places;
    }
};

TEST_F(RisingPictures, RarerItemsHaveMoreHearts) {
    StartStage();
    for (const auto& [grade, hearts] :
         {std::pair{eFoodGradeType::SuperRare, 10U}, {eFoodGradeType::Rare, 5U}, {eFoodGradeType::Normal, 0U}}) {
        auto* popup = PopupManager::Instance().Show<HeartUpPopup>();
        popup->Init({100, 100}, grade);
        // The back key must not take the effect away, as the count three seconds later shows.
        driver->Back();
        Wait(3);
        if (grade == eFoodGradeType::SuperRare) Shot("hearts");
        EXPECT_EQ(Pictures().size(), hearts);
        popup->Close();
        Wait(1);
        EXPECT_TRUE(Pictures().empty());
    }
}

TEST_F(RisingPictures, StarsStartOnBothSidesAndThenRiseLeftOfTheLatestPoint) {
    StartStage();
    auto* popup = PopupManager::Instance().Show<StarUpEffectPopup>();
    popup->PlayStarUpAnimation({});
    Wait(0.95F);
    Shot("stars");
    // Half of the eight stars start to the right of the middle.
    EXPECT_EQ(std::ranges::count_if(Pictures(), [](Vec2 star) { return star.x > 0; }), 4);

    popup->ChangePosition({200, 0});
    Wait(2);
    // After the move all eight must rise 10 to 70 left of the new x of 200.
    EXPECT_EQ(std::ranges::count_if(Pictures(), [](Vec2 star) { return star.x >= 130 && star.x <= 190; }), 8);

    popup->StopStarUpAnimation();
    const std::vector<Vec2> stopped = Pictures();
    Wait(2);
    // Stopping freezes the stars where they are: they stay visible and don't move at all in two
    // seconds.
    EXPECT_EQ(Pictures(), stopped);
}

}  // namespace

}  // namespace solvarra
