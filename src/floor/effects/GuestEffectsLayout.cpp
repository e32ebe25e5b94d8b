/*
 * Holds the Build methods of the guest effects, which create their nodes and animations and store
 * the pointers that the playing code uses unchecked. Build therefore has to run before any Init or
 * Play method that touches those pointers. The word effects only set a look here, as their words
 * are taken from a pool when needed.
 */
#include <cmath>
#include <numbers>

#include "floor/effects/CheeringEffect.h"
#include "floor/effects/CustomerDouble.h"
#include "floor/effects/CustomerDoubleItem.h"
#include "floor/effects/CustomerSparkle.h"
#include "floor/effects/CustomerTip.h"
#include "floor/effects/EatEffect.h"
#include "floor/effects/FloatingWord.h"
#include "floor/effects/OneMoreFood.h"
#include "floor/effects/StarEffectAnimation.h"
#include "floor/effects/UIMyRestaurantHeart.h"
#include "floor/effects/UIMyRestaurantHeartItem.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNRotationAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"

namespace solvarra {

// ---- Words

void FloatingWord::Build(Node& root) {
    m_text = &ui::Text(root, "Word", {}, {420, 64}, ui::kOutlined);
    // The fade sits on the root, while move and scale sit on the label's node. The root can thus
    // stay at the place it was given while the label rises from it.
    m_canvasGroupAni = &root.Add<QNCanvasGroupAnimation>();
    m_moveAni = &m_text->GetNode().Add<QNMoveAnimation>();
    m_scaleAni = &m_text->GetNode().Add<QNScaleAnimation>();
    // Pops from half to full size in 0.12 seconds.
    m_scaleAni->Init(0.5F, 1, 0.12F);
}

void CheeringEffect::Build(Node& /*root*/) {
    // The name is a prefix to which a number is added, as in CheeringEffectItem00.
    SetLook("CheeringEffectItem", ui::kOutlined.Size(38).Colored(Color::Hex(0xFFC2DD)), 20);
}

void EatEffect::Build(Node& /*root*/) {
    SetLook("EatEffectItem", ui::kOutlined.Size(30).Outline(3), 20);
}

void OneMoreFood::Build(Node& /*root*/) {
    SetLook("OneMoreFoodItem", ui::kOutlined.Size(36).Colored(Color::Hex(0xFFB066)), 20);
}

void CustomerTip::Build(Node& /*root*/) {
    SetLook("CustomerTipItem", ui::kOutlined.Size(36).Colored(ui::kGold), 30);
}

// ---- Hearts, sparkles and stars

void UIMyRestaurantHeart::Build(Node& root) {
    // The parent for the pooled hearts; PlayHeart dereferences it.
    m_itemGroup = &root.AddChild("Hearts");
}

void UIMyRestaurantHeartItem::Build(Node& root) {
    m_ani = &ui::LoopingFlipbook(root, "Picture", "Icon/IconHeart01", {}, 1, 0.15F);
    // Move and fade act on the picture's node alone, so the burst, a separate child of the root,
    // is not carried along by them.
    m_moveAni = &m_ani->GetNode().Add<QNMoveAnimation>();
    m_fadeAni = &m_ani->GetNode().Add<QNFadeAnimation>();
    m_fadeAni->Init(0.2F);
    m_effectAni = &ui::Burst(root, "Burst", "Effect/AddEffect01", {}, {}, 0.05F);
}

void CustomerSparkle::Build(Node& root) {
    // By reference, since the loop fills the array's own entries.
    for (Sparkle& sparkle : m_sparkles) {
        sparkle.frames = &ui::Burst(root, "Sparkle", "Effect/SparkleYellowEffect", {}, {46, 46}, 0.12F);
        sparkle.move = &sparkle.frames->GetNode().Add<QNMoveAnimation>();
    }
}

void CustomerDouble::Build(Node& root) {
    // A reference to the pointer, so that the new badge is stored in the list itself.
    for (CustomerDoubleItem*& item : m_itemList) item = &Instantiate<CustomerDoubleItem>(root, "DoubleItem");
    // Hides the new badges, which is possible only now that the list is filled.
    Init();
}

void CustomerDoubleItem::Build(Node& root) {
    // Move and fade on the root take badge and burst along together, whereas the scale below is on
    // the badge only and leaves the burst at its size.
    m_moveAni = &root.Add<QNMoveAnimation>();
    m_canvasAni = &root.Add<QNCanvasGroupAnimation>();
    // Beside the counter, clear of the coins that burst out of it.
    constexpr Vec2 kBeside{-120, 40};
    m_effectAni = &ui::Burst(root, "Burst", "Effect/AddEffect01", kBeside, {200, 200}, 0.07F);
    m_scaleAni = &ui::Icon(root, "Badge", "Icon/IconDouble", kBeside, 124).GetNode().Add<QNScaleAnimation>();
    // Shrinks from 2.2 times to normal size, which gives the look of a stamp coming down.
    m_scaleAni->Init(2.2F, 1, 0.15F);
}

void StarEffectAnimation::Build(Node& root) {
    constexpr int kStars = 8;
    constexpr float kSeconds = 0.6F;
    for (int i = 0; i < kStars; ++i) {
        // Spreads the stars evenly, 45 degrees apart: star 2 stands at 90 degrees and flies to
        // about {0, 110}.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kStars;
        Node& node = ui::Picture(root, "Star", "Effect/EffectStar").GetNode();
        // Stays hidden until PlayAnimation activates it.
        node.SetActive(false);
        // The order has to match the fields of Star.
        const Star star{&node.Add<QNMoveAnimation>(), &node.Add<QNFadeAnimation>(), &node.Add<QNRotationAnimation>(),
                        &node.Add<QNScaleAnimation>()};
        star.move->Init({}, Vec2(std::cos(angle), std::sin(angle)) * 110, kSeconds);
        star.fade->Init(kSeconds / 2, kSeconds / 2);
        star.rotation->Init(0, 180, kSeconds);
        // Grows while it flies, over the same time as move and rotation, so that the three end
        // together.
        star.scale->Init(0.4F, 1, kSeconds);
        m_stars.push_back(star);
    }
}

}  // namespace solvarra
