#include "character/MyCharacter.h"
#include "character/MyCharacterAlertBox.h"
#include "character/MyCharacterMove.h"
#include "character/MyCharacterPet.h"
#include "character/MyCharacterPetMove.h"
#include "engine/scene/Trigger.h"
#include "framework/anim/QNBarAnimation.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNSweatAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.3F;
constexpr float kCatFrameTime = 0.1F;

QNSpriteAnimation& LoopedFrames(Image& image) {
    auto& frames = image.GetNode().Add<QNSpriteAnimation>();
    frames.Init(kCatFrameTime, 0, true, true, kCatFrameTime);
    return frames;
}

}  // namespace

void MyCharacter::Build(Node& root) {
    // What the doors and stalls notice.
    root.SetSize({60, 60});
    root.SetTag("MyCharacter");
    root.Add<Collider>();
    m_moveAni = &root.Add<MyCharacterMove>();
    m_moveAni->Build(root);

    // The stack grows upwards from where it is held, so that even one plate shows over the hat.
    m_foodBack = &ui::Picture(root, "FoodBack", {});
    m_foodBack->GetNode().SetPivot({0.5F, 0});
    Image& body = ui::Picture(root, "Body", "MyCharacter/MyCharacter_StandBy_Front_01");
    m_ani = &LoopedFrames(body);
    m_fadeAni = &root.Add<QNFadeAnimation>(body);
    m_fadeAni->Init(kFadeTime);

    Image& white = ui::Picture(root, "White", {}, {}, body.GetNode().Size());
    m_imgWhite = &LoopedFrames(white);
    m_imgWhiteFadeAni = &white.GetNode().Add<QNFadeBounceAnimation>();
    m_imgWhiteFadeAni->Init(0, 0.4F, 0.7F, 0, 1, true, 0.05F);

    m_foodFront = &ui::Picture(root, "FoodFront", {});
    m_sparkleAni = &QNSparkleAnimation::Create(root, "Sparkles", {}, {110, 110});
    m_sweatAni = &QNSweatAnimation::Create(root, "Sweat", {0, 24}, 76);

    // Raised, so that the bubble clears the chef's hat.
    m_alert = &Instantiate<MyCharacterAlertBox>(root.AddChild("AboveHat", {0, 18}), "WorkBubble");

    Image& fill = ui::Bar(root, "Progress", {0, 74}, {84, 22}, ui::Tone::Green);
    m_progressBar = &fill.GetNode().Add<QNBarAnimation>();
    m_progressBoxAni = &fill.GetNode().Parent()->Add<QNCanvasGroupAnimation>();

    // Small, so that it covers neither the guests nor the plates that the cat stands by.
    m_btn = &ui::TapArea(root, "BtnCat", {0, -8}, {44, 40});
}

void MyCharacterAlertBox::Build(Node& root) {
    m_canvasAni = &root.Add<QNCanvasGroupAnimation>();
    m_box = &ui::Picture(root, "Box", "Common/GuestBubble").GetNode();
    m_image = &ui::Picture(root, "Icon", {});
}

void MyCharacterPet::Build(Node& root) {
    m_moveAni = &root.Add<MyCharacterPetMove>();
    m_moveAni->Build(root);

    // Lowered, so that the chicken's feet are on the ground where the cat's are.
    m_imgGroup = &root.AddChild("Pictures", {0, -11});
    Image& body = ui::Picture(*m_imgGroup, "Body", "Animals_Chicken/Chicken_StandBy_01");
    m_ani = &body.GetNode().Add<QNSpriteAnimation>();
    m_fadeAni = &root.Add<QNFadeAnimation>(body);
    m_fadeAni->Init(kFadeTime);
    m_btn = &ui::TapArea(root, "BtnChicken", {0, -11}, {72, 72});
}

}  // namespace solvarra
