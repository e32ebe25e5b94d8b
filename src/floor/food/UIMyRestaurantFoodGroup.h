#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class FinishedFood;
class UIMyRestaurantFood;

/// The plates of all seats, each on the stack of those its guest has emptied. It stands at the floor's origin, in the
/// food's layer. Seat 0's plate is "Food00", with the buttons "BtnCleanPlate" and "AlertBox".
class UIMyRestaurantFoodGroup : public Component {
public:
    static constexpr int kSeatCount = 8;

    /// The origin for a seat that the floor has no table for.
    static Vec2 GetFoodPosition(int seatSeq);

    void Build(Node& root);
    void Init() { DisableAllFood(); }

    /// Serves an item, the guest's `currFoodCount`-th of `totalFoodCount`.
    void EnableFood(eFoodCategoryType courseType, int customerIndex, int seatSeq, int orderFoodIndex, int orderFoodSeq,
                    float eatFoodTime, int currFoodCount, int totalFoodCount);
    void ShowFoodTip(int seatSeq);
    void PlayStandByCleanPlateAnimation(int seatSeq);
    void ChangeWaitingNextOrder(int seq);
    void DisableFood(int seatSeq);
    void DisableAllFood();

    /// Null, with a warning, for what is no seat.
    UIMyRestaurantFood* GetServedFood(int seq) const;
    bool CheckDisableFood(int seatSeq) const;
    /// Whether a plate waits for the tap that has it cleared, and where the first of them stands.
    bool CheckRemainCleanPlate() const { return FirstToClean() != nullptr; }
    Vec2 GetCleanSeatPos() const;

private:
    const UIMyRestaurantFood* FirstToClean() const;
    FinishedFood& GetFinishedFood(int seatSeq) const;

    std::array<UIMyRestaurantFood*, kSeatCount> m_servedFoodArr{};
    std::array<FinishedFood*, kSeatCount> m_finishedFoodList{};
};

}  // namespace solvarra
