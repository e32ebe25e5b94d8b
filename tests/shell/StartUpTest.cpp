#include "support/GameTest.h"

namespace solvarra {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, LeadsFromTheTitleIntoTheRestaurant) {
    SaveGame();
    Start();
    WaitFor("BtnStart");
    Wait(6);
    Shot("title");
    EnterRestaurant();
    Shot("morning");
}

}  // namespace
}  // namespace solvarra
