/*
 * Builds the nodes of the two popups that follow cooking: the result popup, and the one in which
 * dishes fly to the stock button. Both place the dish at the same point, so the flight starts
 * where the result was shown. The builders also set the timings and leave the effects idle; the
 * popups' own code decides when they play.
 */
#include <cmath>
#include <numbers>

#include "engine/core/Format.h"
#include "framework/PopupTemplate.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNRotationAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"
#include "popups/food/CookEffectPopup.h"
#include "popups/food/FoodAddPopup.h"
#include "popups/food/FoodAddPopupItem.h"
#include "popups/food/ItemPicture.h"
#include "popups/food/ServingFacts.h"

namespace solvarra {

namespace {

const PopupTemplate<CookEffectPopup> kResultTemplate;
const PopupTemplate<FoodAddPopup> kAddTemplate;

/// Where the dish is shown, and flies off from; the tutorial's message box stands above it.
constexpr Vec2 kDish{0, 308};
/// The kitchen's button for the cooked dishes.
constexpr Vec2 kDishButton{217.5F, -630};

}  // namespace

void CookEffectPopup::Build(Node& root) {
    BuildDim(root);
    Node& group = root.AddChild("Group");
    m_canvasGroupAni = &group.Add<QNCanvasGroupAnimation>();

    // Puts the rotation and the fade on one node, so a light can turn while it fades, and returns
    // both for the popup to drive.
    const auto light = [&](std::string_view name, std::string_view art, float side, float turn) {
        Node& node = ui::Icon(group, name, art, kDish, side).GetNode();
        auto& rotation = node.Add<QNRotationAnimation>();
        rotation.Init(0, turn, 16, 0, true);
        return BackLight{&rotation, &node.Add<QNCanvasGroupAnimation>()};
    };
    // The rare light must stay last, because PlayBackLights leaves out the last entry for a Normal
    // dish. The two turn in opposite directions.
    m_backEffectArr = {light("Light", "Effect/EffectRaysWhite", 660, -360),
                       light("RareLight", "Effect/EffectRays", 820, 360)};
    BuildCelebration(group);
    BuildDetails(group);
    BuildDish(group);

    m_btnShare =
        ui::IconTextButton(group, "BtnShare", {-186, -390}, {260, 108}, ui::Tone::Blue, "Icon/IconCamera", "Share")
            .button;
    m_btnConfirm = ui::TextButton(group, "BtnConfirm", {138, -390}, {356, 108}, ui::Tone::Green, "Confirm").button;
}

void CookEffectPopup::BuildDish(Node& parent) {
    Node& dish = parent.AddChild("Dish", kDish);
    m_foodGroupAni = &dish.Add<QNScaleAnimation>();
    // Grows the dish from nothing to full size in 0.35 seconds; the details wait for the end of
    // this.
    m_foodGroupAni->Init(0, 1, 0.35F);

    ui::Pill(dish, "Frame", {0, -2}, {288, 292});
    m_box = &ui::Picture(dish, "Box", "Icon/GradeBoxNormal", {}, {260, 260});
    // The component sits on the dish's node but is given the box as the picture to fade.
    m_boxFadeAni = &dish.Add<QNFadeAnimation>(m_box);
    m_boxFadeAni->Init(0.2F);
    m_picture = &Instantiate<ItemPicture>(dish, "Picture", Vec2{}, 220.0F);
    m_foodCountText = &ui::Text(dish, "Count", {60, -104}, {150, 76}, ui::kOutlined.Size(60).Outline(5).Right());

    Node& mark = ui::Picture(dish, "New", "Kit/ButtonRed", {-112, 136}, {176, 76}).GetNode();
    mark.SetRotation(12);
    ui::Text(mark, "Label", {0, 5}, {152, 54}, ui::kOutlined.Size(38), "CookFood_New");
    m_newBoxAni = &mark.Add<QNScaleBounceAnimation>();
    m_newBoxAni->Init(1, 1.15F, 0.5F, 0, 1, true, 0.3F);
}

void CookEffectPopup::BuildDetails(Node& parent) {
    Node& panel = ui::Panel(parent, "Details", {0, -122}, {632, 384});
    m_descGroupAni = &panel.Add<QNCanvasGroupAnimation>();
    m_name = &ui::Text(panel, "Name", {0, 123}, {568, 92}, ui::kHeading.Colored(Color::White()));
    m_facts = &Instantiate<ServingFacts>(panel, "Facts", Vec2{0, 39});
}

void CookEffectPopup::BuildCelebration(Node& parent) {
    constexpr int kBursts = 8;
    constexpr int kBurstColors = 4;
    for (int i = 0; i < kBursts; ++i) {
        // Spreads the bursts evenly, 45 degrees apart. The half step puts the first at 22.5
        // degrees and the last at 337.5, so none flies straight up, down or sideways.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5F) / kBursts;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        Node& burst = ui::Icon(parent, "Burst", "", kDish, 150).GetNode();
        auto& frames = burst.Add<QNSpriteAnimation>();
        // Cycles through the frame sets 1 to 4, so bursts 0 and 4 share a colour and fly in
        // opposite directions.
        frames.LoadFrames("Effect", Format("AddEffect{0:00}", i % kBurstColors + 1));
        frames.Init(0.09F);
        // Hides the burst after its last frame. The capture refers to the node, not to the loop's
        // local name, so it stays valid for as long as the node exists.
        frames.m_onFinishedTweenCallback = {this, [&burst] { burst.SetActive(false); }};
        auto& move = burst.Add<QNMoveAnimation>();
        // Runs outwards from 90 to 300 units from the dish's centre. The first burst goes from
        // about (83, 342) to about (277, 423).
        move.Init(kDish + direction * 90, kDish + direction * 300, 0.55F);
        burst.SetActive(false);
        m_effectArr.push_back({&frames, &move});
    }
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (QNPaperAnimation*& paper : m_paperAniArr) paper = &QNPaperAnimation::Create(parent, "Confetti");
}

void FoodAddPopup::Build(Node& root) {
    m_backgroundBlock = &ui::Blocker(root, "Block");
    m_backgroundGroupRT = &root.AddChild("Dishes");
}

void FoodAddPopupItem::Build(Node& root) {
    constexpr float kFlightSeconds = 0.45F;
    // The root stands at the dish's place, so the picture's own positions count from there.
    root.SetLocalPosition(kDish);
    m_img = &ui::Icon(root, "Image", "", {}, 110);
    Node& image = m_img->GetNode();
    m_scaleAni = &image.Add<QNScaleAnimation>();
    // The starting scale of 2 must equal `kStartScale` in the item's code, which sizes the resting
    // dish; otherwise it would jump in size at take-off.
    m_scaleAni->Init(2, 0.7F, kFlightSeconds);
    m_moveAni = &image.Add<QNMoveAnimation>();
    // The target is the button's position relative to the root: 217.5 across and -630 - 308 = -938
    // down.
    m_moveAni->Init({}, kDishButton - kDish, kFlightSeconds);
    m_fadeAni = &image.Add<QNFadeAnimation>();
    // The fade's 0.1 seconds and the remaining 0.35 add up to the flight time, so the two change
    // together.
    m_fadeAni->Init(0.1F, kFlightSeconds - 0.1F);
}

}  // namespace solvarra
