#pragma once

#include <array>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class QNFadeAnimation;
class QNFadeBounceAnimation;
class QNSpriteAnimation;
class QNTweenAnimation;
class UIMyRestaurantFurniture;

/// The kitchen and the decorations that the player has bought.
class UIMyRestaurantFurnitureGroup : public Component {
public:
    static constexpr int kDecorationCount = 10;

    /// What stands free in the front of the room is put into `foreground`.
    void Build(Node& root, Node& foreground);

    void RefreshFurniture();
    /// The drink and dessert shelves, and the pictures that fill the wall's gaps.
    void RefreshFurnitureBasic();
    /// Shows the decoration that was bought last.
    void EnableNextFurniture();

    /// Null if there is no such decoration.
    UIMyRestaurantFurniture* GetFurniture(int seq) const;
    Vec2 GetLastFurniturePosition() const;
    /// Of the decoration that would be bought next.
    Vec2 GetNextFurniturePosition() const;

    void PlayCookAnimation(float durationTime);
    void PlaySinkAnimation(float durationTime);

private:
    static constexpr Vec2 kPanDown{20, 5};
    static constexpr Vec2 kPanUp{20, 20};

    void OnDisable() override { StopCookAnimation(); }
    void RefreshFurniturePosition();
    Vec2 GetFurniturePosition(int seq, std::string_view operation) const;
    void StopCookAnimation();
    void OnFinishedSinkAnimation();

    /// Drinks and desserts.
    std::array<UIMyRestaurantFurniture*, 2> m_furnitureBasicArr{};
    std::array<UIMyRestaurantFurniture*, kDecorationCount> m_furnitureArr{};
    /// The fillers, left and right.
    std::array<UIMyRestaurantFurniture*, 2> m_furnitureSubArr{};
    QNSpriteAnimation* m_sinkAni = nullptr;
    QNFadeAnimation* m_sinkFadeAni = nullptr;
    QNSpriteAnimation* m_sinkEffectAni = nullptr;
    QNTweenAnimation* m_cookTweenAni = nullptr;
    QNFadeBounceAnimation* m_fireAni = nullptr;
};

}  // namespace solvarra
