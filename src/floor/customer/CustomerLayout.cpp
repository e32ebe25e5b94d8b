/*
 * Puts together the node trees of the guest's bubble, the guest and the controller, and keeps
 * pointers to their components in members. The walking and effect code uses those pointers without
 * a check, so Build has to run first. Children are drawn in the order in which they are added,
 * later ones in front.
 */
#include "engine/scene/Trigger.h"
#include "floor/customer/Customer.h"
#include "floor/customer/CustomerAlertBox.h"
#include "floor/customer/CustomerController.h"
#include "floor/effects/CustomerDouble.h"
#include "floor/effects/CustomerSparkle.h"
#include "framework/anim/QNBarAnimation.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNCharacterMoveWayPointAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {

void CustomerAlertBox::Build(Node& root) {
    m_canvasGroupAni = &root.Add<QNCanvasGroupAnimation>();
    m_btn = &root.Add<Button>();

    // Just small enough for the orders of a full house to stand side by side, and raised clear of the cat's brow.
    Node& frame = root.AddChild("Frame", {0, 3});
    frame.SetScale(0.84F);
    // The bounce sits on this inner node and not on the frame, so the frame's scale of 0.84
    // multiplies whatever the animation sets instead of being overwritten by it.
    Node& bubble = frame.AddChild("Bubble");
    m_scaleAni = &bubble.Add<QNScaleBounceAnimation>();
    m_scaleAni->Init(1, 1.12F, 0.5F, 0, 1, true, 0.6F);
    m_box = &ui::Picture(bubble, "Box", "Common/GuestBubble").GetNode();
    // The button is on the root, but this picture is what a tap hits.
    m_box->GetGraphic()->SetTakesTaps(true);

    m_image = &ui::Icon(bubble, "Icon", "Icon/IconAlertMark", {}, 80);
    m_imgAni = &m_image->GetNode().Add<QNSpriteAnimation>();
    m_imgAni->LoadFrames("Icon", "IconHeart01");
    m_imgAni->Init(0.15F, 0, true, true, 0.15F);

    m_iconStandBy = &ui::Icon(bubble, "IconStandBy", "Icon/IconStandBy01", {0, 6}, 68);
    m_iconStandByScaleAni = &m_iconStandBy->GetNode().Add<QNScaleBounceAnimation>();
    m_iconStandByScaleAni->Init(1, 1.15F, 0.6F, 0, 1, true, 0.2F);
}

void Customer::Build(Node& root) {
    root.SetSize({40, 40});
    root.SetTag("Customer");
    root.Add<Collider>();
    m_canvasGroupAni = &root.Add<QNCanvasGroupAnimation>();
    // Both movers shift the same node: this one in a straight line, the next along a route. Walk
    // therefore stops this one before it starts a route.
    m_moveAni = &root.Add<QNMoveAnimation>();
    m_moveWayPointAni = &root.Add<QNCharacterMoveWayPointAnimation>();

    m_img = &ui::Picture(root, "Body", "Character/Character01_StandBy_Front_01");
    m_ani = &m_img->GetNode().Add<QNSpriteAnimation>();
    // Takes its size from the body picture, so the body must be built before it. Being added
    // later, it also covers the body.
    m_effectWhite = &ui::Picture(root, "Flash", "", {}, m_img->GetNode().Size());
    m_effectWhiteAni = &m_effectWhite->GetNode().Add<QNSpriteAnimation>();
    m_effectWhiteFadeAni = &m_effectWhite->GetNode().Add<QNFadeBounceAnimation>();
    m_effectWhiteFadeAni->Init(0, 0.65F, 0.6F, 0, 1, true, 0.5F);
    m_btn = &ui::TapArea(root, "BtnBody", {}, {80, 80});

    Node& progressBox = root.AddChild("ProgressBox");
    m_progressBoxAni = &progressBox.Add<QNCanvasGroupAnimation>();
    m_progressBar = &ui::Bar(progressBox, "Bar", {0, -14}, {72, 22}, ui::Tone::Green).GetNode().Add<QNBarAnimation>();

    // Added last, so that the bubble lies over the body and the progress bar.
    m_alertBox = &Instantiate<CustomerAlertBox>(root, "AlertBox");
}

void CustomerController::Build(Node& root) {
    m_customerPoolGroup = &root.AddChild("CustomerPool");
    m_customerGroup = &root.AddChild("Customers");
    // The effects come after the group of guests and so appear in front of them.
    m_sparkleEffect = &Instantiate<CustomerSparkle>(root, "Sparkles");
    m_doubleAni = &Instantiate<CustomerDouble>(root, "Double");
}

}  // namespace solvarra
