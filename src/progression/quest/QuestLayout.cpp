/*
 * Builds the quest window with its two tabs and the row used in its list. Positions and parts that
 * stay the same are settled here, while pictures and texts that depend on the quest are left open.
 * A row is made in layers: the box and its contents first, then the group that marks it as
 * complete.
 */
#include "engine/widgets/CanvasGroup.h"
#include "framework/PopupTemplate.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNStarEffectAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "progression/Flourish.h"
#include "progression/quest/QuestPicture.h"
#include "progression/quest/QuestPopup.h"
#include "progression/quest/QuestPopupItem.h"

namespace solvarra {

static const PopupTemplate<QuestPopup> kTemplate;

void QuestPopup::Build(Node& root) {
    Node& panel = BuildWindow(root, {704, 1150}, {0, -10});
    m_questTab = BuildTab(panel, "TabQuest", -166, "Icon/IconQuest", "UIMenu_Quest");
    m_gradeTab = BuildTab(panel, "TabGrade", 166, "Icon/IconCrown", "RestaurantGrade");
    ui::Well(panel, "Well", {0, -52}, {676, 992});
    m_list = &ui::List(panel, "List", {0, -52}, {ITEM_WIDTH, 980});
    // Stars and burst are made after the list, so that they lie over its rows.
    m_starEffectAni = &QNStarEffectAnimation::Create(panel, "Stars", {});
    m_effectAni = &ui::Burst(panel, "Effect", "Effect/AddEffect03", {}, {260, 260}, 0.05F);
}

// Both tabs come from here and differ in name, place, icon and text key. The coin on the upper
// right corner is handed back as a node, so that it can be switched apart from the button.
QuestPopup::Tab QuestPopup::BuildTab(Node& parent, std::string_view name, float x, std::string_view icon,
                                     std::string_view key) {
    const auto tab = ui::IconTextButton(parent, name, {x, 504}, {320, 100}, ui::Tone::Cream, icon, key);
    tab.label->SetFontSize(40);
    tab.label->SetOutline(Color::White(), 2);
    Image& coin = ui::Icon(tab.face->GetNode(), "GoldIcon", "Icon/IconGold", {140, 42}, 52);
    return {tab.button, tab.face, tab.label, &coin.GetNode()};
}

void QuestPopupItem::Build(Node& root) {
    // The box is 4 narrower and 8 lower than the row, which leaves a gap between stacked rows.
    constexpr Vec2 kBoxSize{QuestPopup::ITEM_WIDTH - 4, QuestPopup::ITEM_HEIGHT - 8};
    root.SetSize({QuestPopup::ITEM_WIDTH, QuestPopup::ITEM_HEIGHT});
    m_boxImg = &ui::Picture(root, "Box", "Kit/Card", {}, kBoxSize);
    m_picture = &Instantiate<QuestPicture>(root, "Picture");
    // Place and size are left open here, and so is the picture of the reward icon below.
    m_desc = &ui::Text(root, "Desc", {}, {}, ui::kBody.Size(30));

    // Icon and amount share a parent, so that the reward can be shown or hidden as one. The
    // progress bar and the button stand outside it.
    m_rewardGroup = &root.AddChild("Reward");
    m_rewardIcon = &ui::Icon(*m_rewardGroup, "RewardIcon", {}, {-48, 6}, 42);
    m_rewardText = &ui::Text(*m_rewardGroup, "RewardText", {40, 6}, {120, 46},
                             ui::kBody.Size(34).Colored(ui::kHighlightColor).Left());
    m_progress = &ui::Bar(root, "Progress", {70, -64}, {400, 22}, ui::Tone::Green);
    m_btnGet = ui::TextButton(root, "BtnGet", {234, 0}, {160, 110}, ui::Tone::Orange, "EarnRewards").button;

    // The cover pales the row. Its words lie over the reward, and leave the name readable.
    m_completeGroup = &root.AddChild("Complete");
    // The transparency is set on the veil, so it reaches the box alone. Pill, text and stamp hang
    // on the line beside it and keep their full strength.
    Node& veil = m_completeGroup->AddChild("Veil");
    veil.Add<CanvasGroup>().SetAlpha(0.35F);
    m_completeBox = &ui::Card(veil, "Box", {}, kBoxSize).Add<QNFadeAnimation>();
    m_completeBox->Init(0.15F);
    Node& line = m_completeGroup->AddChild("Line", {0, -38});
    ui::Pill(line, "Pill", {70, 0}, {300, 58});
    m_completeText =
        &ui::Text(line, "CompleteText", {70, 0}, {260, 48}, ui::kBody.Size(32).Colored(ui::kHighlightColor));
    // This tween gets no settings here, unlike the stamp's, which AddPop sets up.
    m_completeTextAni = &m_completeText->GetNode().Add<QNTweenAnimation>();
    m_completeIcon = &ui::Icon(line, "Stamp", {}, {262, 6}, 96);
    // The stamp is given its normal size here; Flourish::Pop enlarges it and lets it fall back to
    // that.
    m_completeIconAni = &Flourish::AddPop(m_completeIcon->GetNode());
}

}  // namespace solvarra
