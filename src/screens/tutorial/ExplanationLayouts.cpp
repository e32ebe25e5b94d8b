/*
 * Builds the node trees of four explanation cards and of the menu that reopens them. Each card
 * asks BuildLines for one stage per line and fills the stages with still icons and moving
 * pictures. The Add helpers for moving pictures also queue a start action in m_pictureStarts,
 * which ExplanationPopup::Show runs each time the card opens. The line labels get their text there
 * too, so a Build only lays things out.
 */
#include "framework/PopupTemplate.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNMoveBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "screens/tutorial/TutorialPopup_FirstDrink.h"
#include "screens/tutorial/TutorialPopup_PinkCat.h"
#include "screens/tutorial/TutorialPopup_RareFood.h"
#include "screens/tutorial/TutorialPopup_RichCustomer.h"
#include "screens/tutorial/TutorialReplayPopup.h"

namespace solvarra {

static const PopupTemplate<TutorialPopup_FirstDrink> kFirstDrinkTemplate;
static const PopupTemplate<TutorialPopup_PinkCat> kPinkCatTemplate;
static const PopupTemplate<TutorialPopup_RareFood> kRareFoodTemplate;
static const PopupTemplate<TutorialPopup_RichCustomer> kRichCustomerTemplate;
static const PopupTemplate<TutorialReplayPopup> kReplayTemplate;

std::vector<Node*> ExplanationPopup::BuildLines(Node& root, std::string_view titleKey, int count) {
    constexpr float kTopMargin = 68;
    constexpr float kBottomMargin = 6;
    // Longer cards pack their rows closer to limit the height. Three lines take 240 * 3 + 74 = 794
    // and five take 204 * 5 + 74 = 1094, each plus kHintRoom.
    const float pitch = count > 3 ? 204 : 240;
    const float height = pitch * static_cast<float>(count) + kTopMargin + kBottomMargin + kHintRoom;
    // They may open over the lifetime statistics.
    Node& panel = BuildCard(root, {676, height}, {0, 20}, Hint::Inside);
    // Kept because Show derives the key of every line from it.
    m_titleKey = titleKey;
    ui::Ribbon(panel, titleKey, ui::Tone::Teal, 480);

    std::vector<Node*> stages;
    for (int i = 0; i < count; ++i) {
        // Rows are placed by their centres, measured from the middle of the panel, hence the half
        // pitch. The last row ends kBottomMargin + kHintRoom above the panel's lower edge, which
        // leaves the hint its space.
        const float y = height / 2 - kTopMargin - pitch * (static_cast<float>(i) + 0.5F);
        Node& row = ui::Card(panel, "Row", {0, y}, {616, pitch - 14});
        stages.push_back(&ui::Well(row, "Stage", {-182, 2}, {228, pitch - 42}));
        m_lines.push_back(&ui::Text(row, "Line", {120, 2}, {344, pitch - 36}, ui::kBody.Size(30).Left()));
    }
    return stages;
}

// Returns the node of the frames so that a caller can add more to it, as the rich customer's card
// does with AddGlow. The queued action holds a reference to the animation, so the node has to live
// as long as the popup can be shown.
Node& ExplanationPopup::AddFrames(Node& stage, std::string_view art, Vec2 position, float scale, float frameTime) {
    QNSpriteAnimation& frames = ui::LoopingFlipbook(stage, "Frames", art, position, scale, frameTime);
    m_pictureStarts.emplace_back(this, [&frames] { frames.PlaySpriteAnimation(); });
    return frames.GetNode();
}

void ExplanationPopup::AddSparkle(Node& stage, Vec2 position, float pauseTime) {
    auto& sparkle = QNSparkleAnimation::Create(stage, "Sparkle", position, {130, 120}, 54);
    m_pictureStarts.emplace_back(this, [&sparkle, pauseTime] {
        // Init runs again at each Show, before the sparkle plays. The pause is captured by value
        // because the parameter is gone by then.
        sparkle.Init(pauseTime, 0);
        sparkle.PlaySparkleAnimation();
    });
}

void ExplanationPopup::AddBobbing(Node& stage, std::string_view art, Vec2 position, float side) {
    auto& bob = ui::Icon(stage, "Bobbing", art, position, side).GetNode().Add<QNMoveBounceAnimation>();
    // The given position is the low end of the movement, not its middle: the icon travels between
    // it and a point 14 higher.
    bob.Init(position, position + Vec2{0, 14}, 0.6F, 0, 1, true);
    m_pictureStarts.emplace_back(this, [&bob] { bob.PlayAnimation(); });
}

void ExplanationPopup::AddGlow(Node& silhouette) {
    auto& pulse = silhouette.Add<QNFadeBounceAnimation>();
    // The fade peaks at 0.5, so the picture beneath still shows through the white at the brightest
    // moment.
    pulse.Init(0, 0.5F, 1.4F, 0, 1, true);
    m_pictureStarts.emplace_back(this, [&pulse] { pulse.PlayAnimation(); });
}

void TutorialPopup_FirstDrink::Build(Node& root) {
    const std::vector<Node*> stages = BuildLines(root, "TutorialPopup_FirstDrink", 5);
    AddFrames(*stages[0], "Character/Character12_StandBy_Front", {-45, 0}, 1.2F);
    ui::Icon(*stages[0], "Drink", "Drink/Drink201", {58, -20}, 90);

    ui::Icon(*stages[1], "Drink", "Drink/Drink202", {-62, -6}, 84);
    ui::Icon(*stages[1], "Drink", "Drink/Drink203", {62, -6}, 84);
    // Added last to lie over its neighbours. It reaches 54 to each side of the middle, while the
    // side drinks begin at 62 - 42 = 20, so they overlap by 34.
    ui::Icon(*stages[1], "Drink", "Drink/Drink201", {}, 108);

    AddFrames(*stages[2], "Character/Character01_StandBy_Front", {-50, 0}, 1.2F);
    // The drink is a child of the bubble, so its empty position means the middle of the bubble,
    // not of the stage.
    ui::Icon(ui::Bubble(*stages[2], "Order", {56, 20}, {90, 90}, -14), "Drink", "Drink/Drink201", {}, 70);

    AddFrames(*stages[3], "Character/Character03_StandBy_Front", {-45, 0}, 1.2F);
    AddFrames(*stages[3], "Icon/IconGold", {58, 0}, 1.4F, 0.1F);

    ui::Icon(*stages[4], "Stock", "Icon/IconInventory", {-42, 0}, 110);
    ui::Icon(*stages[4], "Upgrade", "Icon/IconUpgrade", {58, 0}, 80);
}

void TutorialPopup_PinkCat::Build(Node& root) {
    const std::vector<Node*> stages = BuildLines(root, "TutorialPopup_PinkCat", 3);
    AddFrames(*stages[0], "Character/Character102_Walk_Front", {}, 1.45F);

    AddFrames(*stages[1], "CheerCat/PinkCat_Cheer", {}, 1.45F, 0.1F);
    AddFrames(*stages[1], "Icon/IconHeart01", {-78, 50}, 0.9F);
    AddFrames(*stages[1], "Icon/IconHeart01", {80, 30}, 0.8F, 0.15F);

    AddFrames(*stages[2], "MyCharacter/MyCharacter_Walk_Right", {}, 1.45F, 0.05F);
    AddBobbing(*stages[2], "Icon/IconArrow", {-80, 20}, 50);
    AddBobbing(*stages[2], "Icon/IconArrow", {80, 0}, 50);
}

void TutorialPopup_RareFood::Build(Node& root) {
    const std::vector<Node*> stages = BuildLines(root, "TutorialPopup_RareFood", 3);
    // The item and its white silhouette need the same position and size, or the glow would show
    // beside the item. The silhouette is added second so that it lies on top.
    const auto addRareItem = [this](Node& stage, std::string_view art, std::string_view whiteArt) {
        constexpr Vec2 kItemPos{0, 16};
        ui::Icon(stage, "Item", art, kItemPos, 140);
        AddGlow(ui::Icon(stage, "Glow", whiteArt, kItemPos, 140).GetNode());
        ui::Picture(stage, "Grade", "Icon/IconGradeRare", {0, -72});
        AddSparkle(stage, kItemPos, 0.2F);
    };
    addRareItem(*stages[0], "FoodMaterial/FoodMaterial101", "FoodMaterial/FoodMaterialWhite101");
    addRareItem(*stages[1], "Food/Food01", "Food/FoodWhite01");

    AddFrames(*stages[2], "Character/Character01_StandBy_Front", {0, -34}, 1.05F);
    ui::Text(ui::Bubble(*stages[2], "Wish", {0, 62}, {212, 58}), "OneMore", {}, {196, 48}, ui::kBody.Size(30),
             "OneMoreFood");
}

void TutorialPopup_RichCustomer::Build(Node& root) {
    const std::vector<Node*> stages = BuildLines(root, "TutorialPopup_RichCustomer", 3);
    AddFrames(*stages[0], "Character/Character101_StandBy_Front", {}, 1.45F);
    // The silhouette's frames repeat the position, scale and default frame time of the customer
    // above, and Show starts both in the same pass. Changing one without the other would pull the
    // glow away from the figure.
    AddGlow(AddFrames(*stages[0], "Character/Character101_White_StandBy_Front", {}, 1.45F));
    AddSparkle(*stages[0], {}, 1);

    AddFrames(*stages[1], "MyCharacter/MyCharacter_StandBy_Front", {-46, -14}, 1.25F, 0.1F);
    AddFrames(*stages[1], "Icon/IconHeart01", {0, 68}, 0.8F);
    AddFrames(*stages[1], "Icon/IconGold", {62, -44}, 1.3F, 0.1F);
    ui::Icon(*stages[1], "Double", "Icon/IconDouble", {62, 26}, 76);

    AddFrames(*stages[2], "Character/Character101_Walk_Front", {-42, 0}, 1.3F);
    AddBobbing(*stages[2], "Icon/IconUpgrade", {62, -10}, 80);
}

void TutorialReplayPopup::Build(Node& root) {
    // It opens over the lifetime statistics, and these explanations over it.
    Node& panel = BuildWindow(root, {620, 740}, {0, 10}, Hint::Inside);
    ui::Ribbon(panel, "UIMenu_Tutorial", ui::Tone::Teal);
    float y = 230;
    // Each call uses the current y and then lowers it, so the order of the calls is the order on
    // screen. The centres fall at 230, 88, -54 and -196; with buttons 124 high, a step of 142
    // leaves gaps of 18.
    const auto addButton = [&](std::string_view name, ui::Tone tone, std::string_view icon, std::string_view key,
                               void (TutorialReplayPopup::*onClick)()) {
        ui::IconTextButton(panel, name, {0, y}, {530, 124}, tone, icon, key).button->SetOnClick({this, onClick});
        y -= 142;
    };
    addButton("BtnFirstDrink", ui::Tone::Blue, "Drink/Drink201", "TutorialPopup_FirstDrink",
              &TutorialReplayPopup::OnClickBtnFirstDrink);
    addButton("BtnRareFood", ui::Tone::Orange, "Food/Food01", "TutorialPopup_RareFood",
              &TutorialReplayPopup::OnClickBtnRareFood);
    addButton("BtnRichCustomer", ui::Tone::Violet, "Character/Character101_StandBy_Front_01",
              "TutorialPopup_RichCustomer", &TutorialReplayPopup::OnClickBtnRichCustomer);
    addButton("BtnPinkCat", ui::Tone::Pink, "Character/Character102_StandBy_Front_01", "TutorialPopup_PinkCat",
              &TutorialReplayPopup::OnClickBtnPinkCat);
}

}  // namespace solvarra
