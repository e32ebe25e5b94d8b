#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "floor/grade/UIMyRestaurantGradeItem.h"
#include "framework/kit/Pool.h"

namespace solvarra {

class ConcentrationPopup;
class QNSpriteAnimation;

/// The row of stars on the restaurant's front, and the scene in which it gains new ones.
class UIMyRestaurantGrade : public Component {
public:
    /// Where star `seq` of `count` hangs; the origin for a star that no row has.
    static Vec2 GetPosition(int seq, int count);

    void Build(Node& root);
    /// Shows the stars earned so far.
    void Init();
    /// Adds the stars that are missing, under a spotlight, and then asks for the next day.
    void PlayAppearRestaurantGradeAnimation();

private:
    void OnDisable() override { m_items.ReturnAll(); }
    UIMyRestaurantGradeItem& GetItem();
    void ShowSpotlight();
    Routine PlayAppearGradeStar();
    void PlayLight();
    void OnFinishedLight();

    Node* m_row = nullptr;
    /// Shines over the newest star.
    QNSpriteAnimation* m_lightAni = nullptr;
    Pool<UIMyRestaurantGradeItem> m_items;
    Weak<ConcentrationPopup> m_concentrationPopup;
};

}  // namespace solvarra
