/*
 * Plays the scene that hangs newly earned stars after a Report, and checks where they hang and
 * that the next day begins. The fixture turns a number of stars into the sales that earn it;
 * GradeUp sets those sales, drives the scene through to StnadBy and reads the row. Stars hang 60
 * apart around zero, so the expected positions follow from their number.
 */
#include "floor/grade/UIMyRestaurantGrade.h"

#include "floor/RestaurantTest.h"

namespace solvarra {

namespace {

class GradeStars : public RestaurantTest {
protected:
    /// The best day that earns that many stars.
    static int SalesFor(int stars) {
        // One star is Bronze itself, so three stars are two values above it.
        const eRestaurantGradeType grade{ToInt(eRestaurantGradeType::Bronze) + stars - 1};
        return State().GetRestaurantGradeData(grade)->restaurantGradeCount();
    }

    /// Plays the scene to the next morning, and answers where the stars then hang.
    std::vector<float> GradeUp(int stars, std::string_view shot) {
        State().SetRestaurantGradeCount(SalesFor(stars));
        State().SetGameStatusType(eGameStatusType::Report);
        Floor().PlayAppearRestaurantGrade();
        WaitFor("Grade/Light");
        // The back key must not cut the scene short: 0.2 s after it the popup still has to show.
        driver->Back();
        Wait(0.2F);
        EXPECT_TRUE(Shows("ConcentrationPopup"));
        Shot(shot);
        WaitUntil([] { return State().gameStatusType() == eGameStatusType::StnadBy; }, "the next day", 3);
        EXPECT_FALSE(Shows("ConcentrationPopup"));

        std::vector<float> row;
        for (const Node* node : driver->VisibleNodes()) {
            if (node->Get<UIMyRestaurantGradeItem>()) row.push_back(node->LocalPosition().x);
        }
        return row;
    }
};

TEST_F(GradeStars, TheFirstTwoComeTogether) {
    StartInRestaurant();
    EXPECT_EQ(GradeUp(2, "floor-grade-first"), (std::vector<float>{-30, 30}));
}

TEST_F(GradeStars, TheRowMakesRoomForANewOne) {
    // Two stars are in the state before the restaurant starts, so only the third is new.
    StartInRestaurant([](GameManager& game) { game.SetRestaurantGradeCount(SalesFor(2)); });
    EXPECT_EQ(GradeUp(3, "floor-grade-third"), (std::vector<float>{-60, 0, 60}));
}

TEST_F(GradeStars, WithoutANewStarTheNextDayStillComes) {
    StartInRestaurant([](GameManager& game) { game.SetRestaurantGradeCount(SalesFor(2)); });
    State().SetGameStatusType(eGameStatusType::Report);
    Floor().PlayAppearRestaurantGrade();
    // Nothing is waited for here: without a new star the status has to change within the call
    // itself.
    EXPECT_EQ(State().gameStatusType(), eGameStatusType::StnadBy);
    EXPECT_FALSE(Shows("ConcentrationPopup"));
}

}  // namespace

}  // namespace solvarra
