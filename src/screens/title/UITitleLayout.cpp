/*
 * Builds the nodes of the title, its snores and its logos, and keeps pointers to the parts the
 * other methods animate. `Build` adds the ground, the garden, the house, the passers-by and the
 * buttons in that order, and what comes later is drawn over what came before. The animations are
 * set up here but started elsewhere. The logos differ in their tables and their art, and share
 * `BuildPieces`.
 */
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Trigger.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNCharacterMoveWayPointAnimation.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTrigger.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Kit.h"
#include "screens/title/UITitle.h"
#include "screens/title/UITitleCustomerController.h"
#include "screens/title/UITitleIconSleep.h"
#include "screens/title/UITitleLogo.h"

namespace solvarra {
namespace {

// Shared by the alert bubble and the pieces of the logo. `OutBack` shoots a little past the final
// size and settles back.
TweenSettings PopUp(float duration) {
    return {.kind = TweenKind::Scale, .duration = duration, .ease = Ease::OutBack};
}

// Leaves the frames loaded and timed but not running. The door and the chest start theirs when
// they open.
QNSpriteAnimation& AddFrames(Node& node, std::string_view art, float frameTime) {
    auto& frames = node.Add<QNSpriteAnimation>();
    frames.SetSpriteImageArr(ui::Frames(art));
    frames.Init(frameTime);
    return frames;
}

}  // namespace

void UITitle::Build(Node& root) {
    root.Stretch();
    // Sits on the root, so that `PlayDisappearAnimation` moves everything below it at once.
    m_UIMoveAni = &root.Add<QNMoveAnimation>();
    ui::Picture(root, "Ground", "Background/TitleGround");
    BuildGarden(root);
    BuildHome(root);
    m_customerController = &Instantiate<UITitleCustomerController>(root, "PassersBy");
    BuildButtons(root);
}

void UITitle::BuildHome(Node& root) {
    // The pets and the cat are added before the wall and the door, which are therefore drawn over
    // them.
    m_petPos = &root.AddChild("Pets");
    Node& cat = ui::Picture(root, "Cat", "MyCharacter/MyCharacter_Sleep_Front_01", kBed).GetNode();
    // The doorstep's trigger needs the collider to notice the cat, and the tag to tell it from
    // others.
    cat.SetTag(QNTrigger::kMyCharacterTag);
    cat.Add<Collider>();
    m_characterAni = &cat.Add<QNSpriteAnimation>();
    m_characterAni->Init(0.2F, 0, true, true, 0.2F);
    m_characterMoveAni = &cat.Add<QNCharacterMoveWayPointAnimation>();
    m_characterCanvasGroupAni = &cat.Add<QNCanvasGroupAnimation>();

    ui::Picture(root, "Wall", "Title/TitleWall", {0, -190});
    m_doorAni =
        &AddFrames(ui::Picture(root, "Door", "Title/TitleDoor01", {-5, -190}).GetNode(), "Title/TitleDoorOpen", 0.07F);
    // Lies on the cat's way down from y -55 to -465, at the same x of -5, so the walk is bound to
    // cross it.
    m_doorOutTrigger = &root.AddChild("Doorstep", {-5, -260}, {60, 20}).Add<QNTrigger>();

    // Stands at (-50, 5), by the sleeping cat. The snores' start points count from here, which is
    // why a few units to either side are enough.
    Node& snores = root.AddChild("Snores", kBed + Vec2{30, 60});
    for (UITitleIconSleep*& icon : m_iconsleepArr) icon = &Instantiate<UITitleIconSleep>(snores, "Snore");

    Node& alert = ui::Bubble(root, "Alert", kBed + Vec2{0, 112}, {80, 76});
    ui::Icon(alert, "Mark", "Icon/IconAlertMark", {}, 76);
    // Starts small, so that the tween has something to grow from.
    alert.SetScale(0.1F);
    m_alertBoxTweenAni = &alert.Add<QNTweenAnimation>(PopUp(0.6F));
    m_alertBoxCanvasGroupAni = &alert.Add<QNCanvasGroupAnimation>();
}

void UITitle::BuildGarden(Node& root) {
    Image& mailBox = ui::Picture(root, "BtnMailBox", "Title/TitleMailBox", {-150, -305});
    m_btnMailBox = &ui::MakeButton(mailBox);
    // Gets no frames here, because `PlayMailBoxFrames` loads a set before each run.
    m_mailBoxAni = &mailBox.GetNode().Add<QNSpriteAnimation>();

    Node& chest = root.AddChild("Chest", {205, -300});
    // Added before the chest, to shine from behind it. The front light and the sparkles follow
    // after it and lie on top.
    m_btnBoxBackLightAni = &QNLightAnimation::Create(chest, "BackLight", {}, 320);
    Image& box = ui::Picture(chest, "BtnBox", "Deco_Road/Deco_Road06");
    m_btnBox = &ui::MakeButton(box);
    m_btnBoxAni = &AddFrames(box.GetNode(), "Title/TitleChestOpen", 0.07F);
    Node& glow = ui::Icon(chest, "FrontLight", "Effect/EffectGlow", {0, 22}, 70).GetNode();
    m_btnBoxFrontLightCanvasGroupAni = &glow.Add<QNCanvasGroupAnimation>();
    // Swells to 1.3 and back without end, until `PlayCloseBoxAnimation` stops it.
    m_btnBoxFrontLightAni = &glow.Add<QNTweenAnimation>(TweenSettings{.kind = TweenKind::Scale,
                                                                      .duration = 0.5F,
                                                                      .ease = Ease::InOutSine,
                                                                      .loops = TweenSettings::kEndless,
                                                                      .loopType = LoopType::Yoyo,
                                                                      .endValue = 1.3F});
    m_btnBoxSparkleAni = &QNSparkleAnimation::Create(chest, "Sparkles", {}, {100, 90});
}

void UITitle::BuildButtons(Node& root) {
    const ui::LabelledButton start =
        ui::TextButton(root, "BtnStart", {0, -490}, {420, 130}, ui::Tone::Orange, "BtnGameStart");
    start.label->SetFontSize(60);
    start.label->GetNode().SetSize({260, 100});
    // Mirrors the paws about the label: the left one stands at x -160 turned by 15, the right one
    // at 160 turned by -15.
    for (const float side : {-1.0F, 1.0F}) {
        ui::Icon(start.face->GetNode(), "Paw", "Icon/IconPaw", {side * 160, 4}, 76).GetNode().SetRotation(-side * 15);
    }
    m_btnStart = start.button;
    m_btnStartCanvasGroupAni = &m_btnStart->GetNode().Add<QNCanvasGroupAnimation>();
    m_btnStartAni = &m_btnStart->GetNode().Add<QNScaleBounceAnimation>();
    m_btnStartAni->Init(1, 1.07F, 0.5F, 0, 1, true, 1.5F);

    m_btnOption = &ui::IconButton(root, "BtnOption", {280, -660}, 108, ui::Tone::Cream, "Icon/IconSettings");
    m_btnOptionCanvasGroupAni = &m_btnOption->GetNode().Add<QNCanvasGroupAnimation>();
}

void UITitleIconSleep::Build(Node& root) {
    root.SetSize({52, 52});
    // A snore that took taps would swallow those meant for what lies beneath it.
    root.Add<Image>(ui::Art("Icon/IconSleep")).SetTakesTaps(false);
    m_moveAni = &root.Add<QNMoveAnimation>();
    m_fadeAni = &root.Add<QNFadeAnimation>();
}

void UITitleLogo::BuildPieces(Node& root, std::string_view art, std::span<const Beat> beats) {
    for (const Beat& beat : beats) {
        // Numbers count from 1 and name both the node and its picture, so the first English piece
        // uses "Title/TitleLogoEnglish01". The art must have a picture for each beat.
        const std::size_t number = m_pieces.size() + 1;
        Node& piece =
            ui::Picture(root, Format("Piece{0:00}", number), Format("{0}{1:00}", art, number), beat.position).GetNode();
        m_pieces.push_back({beat, &piece.Add<QNTweenAnimation>(PopUp(0.35F)), &piece.Add<QNCanvasGroupAnimation>()});
    }
}

void UITitleEnglish::Build(Node& root) {
    using enum eSoundEffectType;
    // The order of the rows picks the picture: the first row is piece 01. Here that is the middle
    // one at y 530, followed by the one below and the one above.
    static constexpr Beat kBeats[] = {
        {{0, 530}, Title_CatStep, 0.5F},
        {{0, 412}, Title_CatStep, 0.5F},
        {{0, 648}, Title_CatMeow, 0.5F},
    };
    BuildPieces(root, "Title/TitleLogoEnglish", kBeats);
}

void UITitleKorean::Build(Node& root) {
    using enum eSoundEffectType;
    // Eleven rows need the pictures 01 to 11. Swapping two rows swaps their pictures as well as
    // their turns, so a row's position has to move with its number.
    static constexpr Beat kBeats[] = {
        {{-145, 548}, Pop, 0.2F},     {{0, 548}, Pop, 0.2F},
        {{145, 548}, Pop, 0.3F},      {{-64, 408}, Pop, 0.2F},
        {{64, 408}, Pop, 0.2F},       {{-275, 545}, Title_CatStep, 0.1F},
        {{-180, 405}, None, 0.2F},    {{275, 545}, Title_CatStep, 0.1F},
        {{180, 405}, None, 0},        {{0, 680}, None, 0},
        {{0, 668}, Title_CatMeow, 0},
    };
    BuildPieces(root, "Title/TitleLogoKorean", kBeats);
}

}  // namespace solvarra
