/*
 * Builds the nodes and animations of a single star and of the row that holds the stars; this must
 * run before the other methods use those pointers.
 */
#include "floor/grade/UIMyRestaurantGrade.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {

void UIMyRestaurantGradeItem::Build(Node& root) {
    m_moveAni = &root.Add<QNMoveAnimation>();
    // The scaling sits on the picture's own node, while the move animation sits on the root and so
    // carries picture and sparkle together.
    m_scaleAni = &ui::Picture(root, "Star", "Restaurant/RestaurantStar").GetNode().Add<QNScaleAnimation>();
    m_scaleAni->Init(4, 1, 0.2F);
    m_sparkleEffect =
        &QNSparkleAnimation::Create(root, "SparkleEffect", {0, 20}, {40, 20}, 36, 3, "Effect/SparkleBigWhiteEffect");
}

void UIMyRestaurantGrade::Build(Node& root) {
    // The row and the light share a parent, so one position from GetPosition fits both a star and
    // the light.
    m_row = &root.AddChild("Stars");
    m_lightAni = &ui::Picture(root, "Light", "Effect/SparkleBigWhiteEffect_01", {}, {150, 150})
                      .GetNode()
                      .Add<QNSpriteAnimation>();
    m_lightAni->SetSpriteImageArr(ui::Frames("Effect/SparkleBigWhiteEffect"));
    m_lightAni->Init(0.1F);
}

}  // namespace solvarra
