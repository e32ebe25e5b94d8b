/*
 * Builds the node trees of the menu and fills in the pointers that its classes use later.
 * UIMenu::Build makes the top bar, then the groups that stand directly on the root, and each of
 * those is laid out by its own Build here. Positions are offsets from the parent's middle. The
 * order of creation matters, because later siblings lie over earlier ones.
 */
#include "engine/scene/Node.h"
#include "framework/anim/QNBarAnimation.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNNumberTextAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSizeAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNTextSizeAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Badge.h"
#include "framework/kit/Kit.h"
#include "screens/market/UIMenuSolvarra.h"
#include "screens/market/UIMenuUseGold.h"
#include "screens/menu/UIMenu.h"
#include "screens/menu/UIMenuBtnAnimation.h"
#include "screens/menu/UIMenuDay.h"
#include "screens/menu/UIMenuDayTime.h"
#include "screens/menu/UIMenuFingerController.h"
#include "screens/menu/UIMenuMyRestaurant.h"

namespace solvarra {
namespace {

Button& SmallButton(Node& parent, std::string_view name, float x, ui::Tone tone, std::string_view icon,
                    std::string_view key) {
    const ui::LabelledButton made = ui::TextButton(parent, name, {x, -650}, {160, 140}, tone, key);
    Node& face = made.face->GetNode();
    // The kit has already made the label, so the icon is sent behind it. The two overlap a little:
    // the icon reaches down to -14 and the label up to -8.
    ui::Icon(face, "Icon", icon, {0, 24}, 76).GetNode().SetAsFirstSibling();
    made.label->SetFontSize(30);
    // Its letters and their outline keep inside the button's rim.
    made.label->GetNode().SetSize({144, 48});
    made.label->GetNode().SetLocalPosition({0, -32});
    return *made.button;
}

Badge& BadgeOn(Button& button, std::string_view icon) {
    // Near the button's upper right corner, which is at {80, 70}.
    return Instantiate<Badge>(button.GetNode(), "Badge", icon, Vec2{62, 60});
}

/// The picture is turned, and moved so that the fingertip lies a little ahead of the node.
QNTweenAnimation& Finger(Node& parent, std::string_view name, float degrees) {
    Node& finger = parent.AddChild(name);
    finger.SetRotation(degrees);
    // The offset belongs to the child and turns with its parent, so one value serves all four
    // directions.
    ui::Picture(finger, "Hand", "Icon/IconFinger", {12, -34});
    // Stays hidden until the controller points with it.
    finger.SetActive(false);
    return finger.Add<QNTweenAnimation>();
}

}  // namespace

void UIMenu::Build(Node& root) {
    constexpr Vec2 kTopBar{0, 680};
    root.Stretch();
    m_canvasAni = &root.Add<QNCanvasGroupAnimation>();

    Node& bar = root.AddChild("TopBar", kTopBar);
    BuildGrade(bar);
    m_dayTime = &Instantiate<UIMenuDayTime>(bar, "DayTime");
    BuildGold(bar);

    m_myRestaurantGroup = &Instantiate<UIMenuMyRestaurant>(root, "MyRestaurantGroup");
    m_solvarraGroup = &Instantiate<UIMenuSolvarra>(root, "SolvarraGroup");
    m_useGoldAni = &Instantiate<UIMenuUseGold>(root, "UseGold");
    m_fingerController = &Instantiate<UIMenuFingerController>(root, "FingerController");
    // The day box hangs on the root and not on the bar, because its backdrop has to cover the
    // screen. Passing the same position keeps it in line with the bar.
    m_day = &Instantiate<UIMenuDay>(root, "Day", kTopBar);
    // Made last, so that it lies over all the groups above.
    m_backgroundBlock = &ui::Blocker(root, "BackgroundBlock");
}

void UIMenu::BuildGrade(Node& bar) {
    // Spans -350 to -4. The day box spans 10 to 350, so the two stand side by side with 14 units
    // between them.
    Image& box = ui::Picture(bar, "BtnDayCount", "Common/UITopBox02", {-177, 0}, {346, 70});
    m_btnDayCount = &ui::MakeButton(box);
    ui::Icon(box.GetNode(), "Icon", "Icon/IconCrown", {-136, 2}, 50);
    m_dayCountText = &ui::Text(box.GetNode(), "GradeName", {26, 2}, {268, 54}, ui::kBody.Size(36));
    m_dayCountScaleAni = &box.GetNode().Add<QNScaleAnimation>();
    // Only sets the pop up: from 1.3 times the size down to 1 in a quarter of a second, whenever
    // it is played.
    m_dayCountScaleAni->Init(1.3F, 1, 0.25F);
}

void UIMenu::BuildGold(Node& bar) {
    m_goldGroup = &bar.AddChild("GoldGroup");
    Image& box = ui::Picture(*m_goldGroup, "BtnGold", "Kit/Pill", {-42, 0}, {240, 58});
    m_btnGold = &ui::MakeButton(box);
    // Coin bursts aim at this icon.
    ui::Icon(*m_goldGroup, "GoldIcon", "Icon/IconGoldLarge", {-145, 0}, 72);
    m_goldText = &ui::Text(box.GetNode(), "Gold", {16, 2}, {166, 46}, ui::kBody.Size(36).Right());
    m_goldTextAni = &m_goldText->GetNode().Add<QNNumberTextAnimation>();
    m_goldIconAni = &Instantiate<Badge>(*m_goldGroup, "Badge", "Icon/IconGift", Vec2{90, 6});
    // Sits on the group rather than the box, so the icon, the amount and the badge swell together.
    m_goldGroupScaleAni = &m_goldGroup->Add<QNScaleBounceAnimation>();
    m_goldGroupScaleAni->Init(1, 1.08F, 0.2F);

    m_goldAddText = &ui::Text(*m_goldGroup, "GoldChange", {}, {240, 50}, ui::kOutlined.Colored(ui::kGold).Right());
    m_goldAddCanvasGroupAni = &m_goldAddText->GetNode().Add<QNCanvasGroupAnimation>();
    m_goldAddMoveAni = &m_goldAddText->GetNode().Add<QNMoveAnimation>();
    // The change rises 36 units below the gold box, from -84 to -48, in 0.6 s.
    m_goldAddMoveAni->Init({-60, -84}, {-60, -48}, 0.6F);
}

void UIMenuDayTime::Build(Node& root) {
    // Measured from the top bar, so the hours hang 80 units below its middle line, under the day
    // box.
    root.SetLocalPosition({180, -80});
    ui::Pill(root, "Box", {48, 0}, {240, 58});
    m_barDay = &ui::Bar(root, "Track", {60, 2}, {188, 34}, ui::Tone::Yellow);
    m_barDayAni = &m_barDay->GetNode().Add<QNBarAnimation>();
    // A sibling of the day bar with the same size, so that it can take its place. As a child it
    // would vanish when ShowNight switches the day bar off.
    m_barNight = &ui::Picture(*m_barDay->GetNode().Parent(), "Night", "Kit/BarViolet", {}, m_barDay->GetNode().Size());
    m_iconDay = &ui::Icon(root, "Sun", "Icon/IconSun", {-66, 0}, 76);
    m_iconNight = &ui::Picture(root, "NightSky", "Kit/Pill", {-66, 0}, {62, 62});
    m_iconNight->SetColor(Color::Hex(0x6F68A8));
    // A child of the night sky, so ShowNight shows and hides both through m_iconNight.
    ui::Icon(m_iconNight->GetNode(), "Moon", "Icon/IconMoon", {}, 50);
    // Reaches from -96 to 168, over both the icon and the bar.
    m_btn = &ui::TapArea(root, "BtnDayTime", {36, 0}, {264, 58});
}

void UIMenuDay::Build(Node& root, Vec2 barPosition) {
    root.Stretch();
    m_backgroundBlackAni = &ui::Dim(root, "Backdrop").GetNode().Add<QNCanvasGroupAnimation>();
    // The outer node holds the bar's position and DayBox moves within it, so the poses are offsets
    // from the bar. The enlarged pose at -640 thus lands at 680 - 640 = 40, just above the middle
    // of the screen.
    m_rt = &root.AddChild("Bar", barPosition).AddChild("DayBox");
    m_moveAni = &m_rt->Add<QNMoveAnimation>();

    m_box = &ui::Picture(*m_rt, "Box", "Common/UITopBox02");
    m_boxAni = &m_box->GetNode().Add<QNSizeAnimation>();
    Node& flash = ui::Picture(m_box->GetNode(), "Flash", "Kit/Round").GetNode();
    // Stretched into the box, so it keeps fitting while m_boxAni changes the box's size.
    flash.Stretch({4, 4, 4, 4});
    m_whiteAni = &flash.Add<QNFadeBounceAnimation>();
    m_whiteAni->Init(0, 0.7F, 0.8F, 0, 1, true, 1.6F);

    // Hangs on DayBox and not on the picture, since its size and font have an animation of their
    // own.
    m_text = &ui::Text(*m_rt, "DayName", {}, kInBar.textSize, ui::kBody.Size(kInBar.fontSize));
    m_textAni = &m_text->GetNode().Add<QNTextSizeAnimation>();
    m_textCanvasAni = &m_text->GetNode().Add<QNCanvasGroupAnimation>();
    // The old name rises as it fades, no further than the box's rim.
    m_textTweenAni = &m_text->GetNode().Add<QNTweenAnimation>(
        TweenSettings{.kind = TweenKind::Move, .duration = 0.5F, .ease = Ease::InBack, .endPosition = {0, 28}});
    // Built at the enlarged size, because it shows only while the box is enlarged. The flight back
    // uses m_text.
    m_nextText = &ui::Text(*m_rt, "NextDayName", {}, kEnlarged.textSize, ui::kBody.Size(kEnlarged.fontSize));
    m_nextTextScaleAni = &m_nextText->GetNode().Add<QNScaleAnimation>();

    m_sparkleAni = &QNSparkleAnimation::Create(*m_rt, "Sparkles", {}, kInBar.boxSize);
    // Keeps the size it has in the bar; ChangeDay switches it off while the box is away.
    m_btnClick = &ui::TapArea(*m_rt, "BtnDay", {}, kInBar.boxSize);
    m_backgroundBlock = &ui::Blocker(root, "Block");
}

void UIMenuMyRestaurant::Build(Node& root) {
    using ui::Tone;
    m_canvasAni = &root.Add<QNCanvasGroupAnimation>();

    // The four buttons are 160 wide and stand 176 apart, which leaves gaps of 16 and puts the
    // outer edges at -344 and 344.
    m_btnQuest = &SmallButton(root, "BtnQuest", -264, Tone::Teal, "Icon/IconQuest", "UIMenu_Quest");
    m_btnRanking = &SmallButton(root, "BtnRanking", -88, Tone::Violet, "Icon/IconRanking", "UIMenu_Ranking");
    m_btnShopPopup = &SmallButton(root, "BtnShop", 88, Tone::Pink, "Icon/IconShop", "UIMenu_Shop");
    m_btnUpgrade = &SmallButton(root, "BtnUpgrade", 264, Tone::Blue, "Icon/IconUpgrade", "UIMenu_Upgrade");
    m_btnQuestGoldAni = &BadgeOn(*m_btnQuest, "Icon/IconGold");
    m_btnShopPopupGoldAni = &BadgeOn(*m_btnShopPopup, "Icon/IconGift");
    m_btnUpgradeIconAni = &BadgeOn(*m_btnUpgrade, "Icon/IconAlert");

    constexpr auto kWide = UIMenuBtnAnimation::Shape::Wide;
    // The three wide buttons get no home here. Each needs UIMenuBtnAnimation::Init before it can
    // slide to its place.
    m_btnSolvarra = &Instantiate<UIMenuBtnAnimation>(root, "BtnSolvarra", kWide, Tone::Orange, "Icon/IconMarket");
    m_btnGoToUICook = &Instantiate<UIMenuBtnAnimation>(root, "BtnGoToUICook", kWide, Tone::Orange, "Icon/IconChefHat");
    m_btnOpenRestaurant =
        &Instantiate<UIMenuBtnAnimation>(root, "BtnOpenRestaurant", kWide, Tone::Red, "Icon/IconOpen");
}

void UIMenuFingerController::Build(Node& root) {
    // Unturned, the hand points up, and a positive angle turns it to the left: 90 points left, 180
    // down and -90 right.
    m_iconFingerUp = &Finger(root, "FingerUp", 0);
    m_iconFingerLeft = &Finger(root, "FingerLeft", 90);
    m_iconFingerDown = &Finger(root, "FingerDown", 180);
    m_iconFingerRight = &Finger(root, "FingerRight", -90);
}

}  // namespace solvarra
