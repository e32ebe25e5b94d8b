/*
 * Answers where stalls and their slots lie and which way the cat faces on its walk. Places index
 * kPlaces and kRows, and the three direction methods describe successive legs of one walk, so they
 * must be asked with the same arguments. From place 0 to place 2 they give Right (out to the
 * aisle), Back (row 0 to row 1) and Right (in to the stall).
 */
#include "state/market/MarketLayout.h"

#include "framework/anim/WayPointData.h"

namespace solvarra {
namespace {

constexpr int kPlaceCount = 5;
constexpr Vec2 kPlaces[kPlaceCount] = {{-205, -245}, {-205, 115}, {205, 115}, {0, 455}, {205, -245}};

/// The row in which the cat walks to each place. The black cat stands level with the entrance.
constexpr int kEntranceRow = -1;
// Rows 0, 1 and 2 follow the heights -245, 115 and 455. Place 4 shares its height with place 0 but
// not its row, so a walk between them goes by way of the aisle.
constexpr int kRows[kPlaceCount] = {0, 1, 1, 2, kEntranceRow};

constexpr int kSlotCount = 5;
constexpr int kSlotCountAtLeftStalls = 3;
constexpr float kSlotSpacing = 110;
constexpr float kSlotDrop = 50;

bool IsPlace(int seq) {
    return seq >= 0 && seq < kPlaceCount;
}

bool IsOnTheLeft(int seq) {
    return seq == 0 || seq == 1;
}

int RowOf(int seq) {
    return IsPlace(seq) ? kRows[seq] : kEntranceRow;
}

/// How many slots to the right of its stall a slot lies. Slot 1 is on the side of the market's middle.
int SlotColumn(int seq, int slot) {
    // The left stalls have the middle on their right, so slot 1 is at column 1 there and at column
    // -1 elsewhere. Slot 2 mirrors it, and slot 0 lies at the stall itself.
    const int inwards = IsOnTheLeft(seq) ? 1 : -1;
    switch (slot) {
        case 1: return inwards;
        case 2: return -inwards;
        case 3: return -2;
        case 4: return 2;
        default: return 0;
    }
}

eDirectionType Sideways(int from, int to, eDirectionType whenLevel) {
    return from < to ? eDirectionType::Right : from > to ? eDirectionType::Left : whenLevel;
}

/// The way the cat faces as it leaves the middle aisle for a place.
eDirectionType Towards(int seq) {
    return seq != 0 && seq % 2 == 0 ? eDirectionType::Right : eDirectionType::Left;
}

eDirectionType AlongStall(int seq, int prevSlot, int nextSlot) {
    // A place without slots gets a count of 0, so every slot fails the range test below and the
    // answer is Back.
    const int slotCount = IsOnTheLeft(seq) ? kSlotCountAtLeftStalls : seq == 2 || seq == 3 ? kSlotCount : 0;
    if (prevSlot < 0 || prevSlot >= slotCount || nextSlot < 0 || nextSlot >= slotCount) return eDirectionType::Back;
    return Sideways(SlotColumn(seq, prevSlot), SlotColumn(seq, nextSlot), eDirectionType::Back);
}

}  // namespace

eShopkeeperType MarketLayout::ConvertShopkeeperSeqToShopkeeperType(int seq) {
    // Types start one above places because None comes first: place 0 is type 1, and the method
    // below turns it back into 0.
    return IsPlace(seq) ? static_cast<eShopkeeperType>(seq + 1) : eShopkeeperType::None;
}

int MarketLayout::ConvertShopkeeperTypeToShopkeeperSeq(eShopkeeperType type) {
    return type > eShopkeeperType::None && type < eShopkeeperType::Count ? ToInt(type) - 1 : -1;
}

Vec2 MarketLayout::GetShopkeeperPosition(int seq) {
    return IsPlace(seq) ? kPlaces[seq] : Vec2();
}

Vec2 MarketLayout::GetShopkeeperItemPosition(int seq, int slot) {
    // Slot 1 of place 2 lies at x = 205 - 110 = 95 and y = 115 - 50 = 65.
    return GetShopkeeperPosition(seq) + Vec2(kSlotSpacing * static_cast<float>(SlotColumn(seq, slot)), -kSlotDrop);
}

eDirectionType MarketLayout::GetDirectionType_MoveToShopkeeper_First(int prevSeq, int nextSeq, int prevSlot,
                                                                     int nextSlot) {
    if (prevSeq < 0) return nextSeq == 0 ? eDirectionType::Left : eDirectionType::Back;
    if (prevSeq == nextSeq) return AlongStall(prevSeq, prevSlot, nextSlot);
    // Of the five places, just 1 and 2 share a row, and the lower number is on the left. Comparing
    // the numbers therefore gives the direction: 1 to 2 is Right.
    if (RowOf(prevSeq) == RowOf(nextSeq)) return Sideways(prevSeq, nextSeq, eDirectionType::Back);
    // Back out into the middle aisle.
    return Towards(prevSeq) == eDirectionType::Left ? eDirectionType::Right : eDirectionType::Left;
}

eDirectionType MarketLayout::GetDirectionType_MoveToShopkeeper_Second(int prevSeq, int nextSeq, int prevSlot,
                                                                      int nextSlot) {
    // The walk from the entrance to place 0 is a single leg to the left, so the second and third
    // legs are None.
    if (prevSeq < 0 && nextSeq == 0) return eDirectionType::None;
    if (RowOf(prevSeq) != RowOf(nextSeq))
        return RowOf(prevSeq) < RowOf(nextSeq) ? eDirectionType::Back : eDirectionType::Front;
    if (prevSeq < 0) return Towards(nextSeq);
    return Sideways(prevSeq, nextSeq, Sideways(prevSlot, nextSlot, eDirectionType::None));
}

eDirectionType MarketLayout::GetDirectionType_MoveToShopkeeper_Third(int prevSeq, int nextSeq, int, int) {
    // Staying at one stall needs no turn in from the aisle.
    if (prevSeq == nextSeq || (prevSeq < 0 && nextSeq == 0)) return eDirectionType::None;
    return Towards(nextSeq);
}

}  // namespace solvarra
