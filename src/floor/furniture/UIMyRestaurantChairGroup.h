#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "floor/furniture/UIMyRestaurantFurniture.h"

namespace solvarra {

/// A chair is furniture like any other.
using UIMyRestaurantChair = UIMyRestaurantFurniture;

/// The chairs, by seat number. As many show as the player has bought.
class UIMyRestaurantChairGroup : public Component {
public:
    static constexpr int kChairCount = 8;

    void Build(Node& root);
    void RefreshChairList();

    /// Null, with a warning, if there is no such seat.
    UIMyRestaurantChair* GetChair(int chairSeq) const;
    Vec2 GetLastChairPosition() const;
    /// Of the chair that would be bought next.
    Vec2 GetNextChairPosition() const;

private:
    void RefreshChairPos();
    Vec2 GetChairPosition(int chairSeq, std::string_view operation) const;

    std::array<UIMyRestaurantChair*, kChairCount> m_chairArr{};
};

}  // namespace solvarra
