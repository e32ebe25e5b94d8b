/*
 * Turns a seat number into a plate, a stack and a place on the table, and passes the floor's
 * requests on to them. GetServedFood is the range check for plates: the methods that act on a seat
 * go through it and do nothing for a bad number. EnableFood shows and starts a seat's pair,
 * DisableFood hides it, and the search for a plate to clear relies on the status alone, not on
 * what is visible.
 */
#include "floor/food/UIMyRestaurantFoodGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "floor/food/FinishedFood.h"
#include "floor/food/UIMyRestaurantFood.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr std::array<Vec2, 2> kSmallTablePlaces{{{-40, 270}, {40, 270}}};
constexpr std::array<Vec2, UIMyRestaurantFoodGroup::kSeatCount> kPlaces{
    {{-40, 305}, {40, 305}, {-40, 235}, {40, 235}, {-295, 305}, {-295, 235}, {295, 305}, {295, 235}}};
constexpr int kPlateHeight = 10;

}  // namespace

Vec2 UIMyRestaurantFoodGroup::GetFoodPosition(int seatSeq) {
    using Places = std::span<const Vec2>;
    // With up to two chairs the table has two places, so seat 2 yields the origin; with more, seat
    // 0 moves from y 270 to 305.
    const Places places = GameManager::Instance().chairCount() <= 2 ? Places(kSmallTablePlaces) : Places(kPlaces);
    return seatSeq >= 0 && seatSeq < std::ssize(places) ? places[static_cast<std::size_t>(seatSeq)] : Vec2();
}

UIMyRestaurantFood* UIMyRestaurantFoodGroup::GetServedFood(int seq) const {
    if (seq >= 0 && seq < kSeatCount) return m_servedFoodArr[static_cast<std::size_t>(seq)];
    Log::Warning("UIMyRestaurantFoodGroup:: GetServedFood - seq is out of range. seq : {0}", seq);
    return nullptr;
}

// Has no range check, so callers first get a plate from GetServedFood for the same seat.
FinishedFood& UIMyRestaurantFoodGroup::GetFinishedFood(int seatSeq) const {
    return *m_finishedFoodList[static_cast<std::size_t>(seatSeq)];
}

void UIMyRestaurantFoodGroup::EnableFood(eFoodCategoryType courseType, int customerIndex, int seatSeq,
                                         int orderFoodIndex, int orderFoodSeq, float eatFoodTime, int currFoodCount,
                                         int totalFoodCount) {
    // Looked up first, so an unknown item leaves the seat as it was.
    const FoodItemData* item = GameManager::Instance().GetUsedTodayItemData(courseType, orderFoodSeq);
    if (!item) {
        Log::Warning("UIMyRestaurantFoodGroup:: EnableFood - foodItemData is null. orderFoodSeq: {0}", orderFoodSeq);
        return;
    }
    UIMyRestaurantFood* food = GetServedFood(seatSeq);
    if (!food) return;
    const Vec2 place = GetFoodPosition(seatSeq);
    food->SetActive(true);
    // The third item at seat 0 of the large table stands at y 305 + (3 - 1) * 10 = 325, while its
    // stack's node stays at 305.
    food->GetNode().SetLocalPosition(place + Vec2(0, (currFoodCount - 1) * kPlateHeight));
    food->Init(
        {seatSeq, customerIndex, courseType, orderFoodIndex, item->foodGradeType(), eatFoodTime, totalFoodCount});

    FinishedFood& stack = GetFinishedFood(seatSeq);
    stack.SetActive(true);
    stack.GetNode().SetLocalPosition(place);
    stack.Init(currFoodCount);
}

void UIMyRestaurantFoodGroup::ShowFoodTip(int seatSeq) {
    if (UIMyRestaurantFood* food = GetServedFood(seatSeq)) food->ShowFoodTip();
}

void UIMyRestaurantFoodGroup::PlayStandByCleanPlateAnimation(int seatSeq) {
    if (UIMyRestaurantFood* food = GetServedFood(seatSeq)) food->PlayStandByCleanPlateAnimation();
}

void UIMyRestaurantFoodGroup::ChangeWaitingNextOrder(int seq) {
    if (UIMyRestaurantFood* food = GetServedFood(seq)) food->ChangeWaitingNextOrder();
}

void UIMyRestaurantFoodGroup::DisableFood(int seatSeq) {
    UIMyRestaurantFood* food = GetServedFood(seatSeq);
    if (!food) return;
    GetFinishedFood(seatSeq).SetActive(false);
    // Needed besides hiding, since FirstToClean reads the status and would still return a hidden
    // plate left in CleanPlate.
    food->SetEmpty();
    food->SetActive(false);
}

void UIMyRestaurantFoodGroup::DisableAllFood() {
    for (int seat = 0; seat < kSeatCount; ++seat) DisableFood(seat);
}

bool UIMyRestaurantFoodGroup::CheckDisableFood(int seatSeq) const {
    const UIMyRestaurantFood* food = GetServedFood(seatSeq);
    // A bad seat number counts as disabled.
    return !food || !food->IsActiveSelf();
}

const UIMyRestaurantFood* UIMyRestaurantFoodGroup::FirstToClean() const {
    for (const UIMyRestaurantFood* food : m_servedFoodArr) {
        if (food->CheckCleanPlate()) return food;
    }
    return nullptr;
}

Vec2 UIMyRestaurantFoodGroup::GetCleanSeatPos() const {
    const UIMyRestaurantFood* food = FirstToClean();
    // The origin also stands for no plate, so ask CheckRemainCleanPlate first.
    return food ? food->GetNode().LocalPosition() : Vec2();
}

}  // namespace solvarra
