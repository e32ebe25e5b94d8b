/*
 * Works out where things stand in the restaurant from two numbers, the expansions bought and the
 * chairs owned; nothing is stored, so a position has to be asked for again after either changes.
 */
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kSeatCount = 8;
constexpr int kSeatsAtATable = 2;
constexpr Vec2 kSeats[kSeatCount] = {{-40, 390},  {40, 390},   {-40, 190}, {40, 190},
                                     {-285, 390}, {-285, 190}, {285, 390}, {285, 190}};
/// A table that stands alone is nearer the middle of the room.
constexpr float kLoneTableY = 350;

}  // namespace

// Knows the layouts for 0 and 1 expansions; another count gives a default Vec2.
Vec2 GameManager::ByExpansion(Vec2 before, Vec2 after) const {
    return m_expensionCount == 0 ? before : m_expensionCount == 1 ? after : Vec2();
}

Vec2 GameManager::GetCounterMyCharacterPosition() const {
    return ByExpansion({160, 215}, {280, 215});
}

Vec2 GameManager::GetCounterPosition() const {
    return ByExpansion({160, 155}, {280, 155});
}

Vec2 GameManager::GetCounterEntrancePos() const {
    return ByExpansion({25, 170}, {75, 170});
}

Vec2 GameManager::GetWaitingLinePosition() const {
    return ByExpansion({-165, 0}, {-280, 0});
}

Vec2 GameManager::GetEnterRestaurantPosition() const {
    return ByExpansion({-165, 110}, {-280, 110});
}

Vec2 GameManager::GetExitRestaurantPosition() const {
    return ByExpansion({165, 110}, {280, 110});
}

Vec2 GameManager::GetLeftCorridorPosiiton() const {
    return {-165, 150};
}

Vec2 GameManager::GetRightCorridorPosiiton() const {
    return m_expensionCount == 0 && m_chairCount == 1 ? Vec2(110, 150) : Vec2(165, 150);
}

// Takes its x from the entrance, so the two stay in line when an expansion moves it from -165 to
// -280.
Vec2 GameManager::GetEnterCorridorPosiiton() const {
    return {GetEnterRestaurantPosition().x, 190};
}

Vec2 GameManager::GetSeatPos(int seat) const {
    if (seat < 0 || seat >= kSeatCount) return {};
    // A third chair makes a second table, and seats 0 and 1 then move from y 350 to 390.
    if (seat < kSeatsAtATable && GetTableCount() == 1) return {kSeats[seat].x, kLoneTableY};
    return kSeats[seat];
}

int GameManager::GetTableCount() const {
    // Rounds up, so an odd chair gets a table: 3 chairs give (3 + 1) / 2 = 2. More than 8 chairs
    // give 0.
    return m_chairCount <= kSeatCount ? (m_chairCount + 1) / kSeatsAtATable : 0;
}

}  // namespace solvarra
