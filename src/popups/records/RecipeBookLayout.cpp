/*
 * Builds the nodes of the recipe book popup and of its two kinds of row, and wires their clicks.
 * Each Build stores pointers to the parts that are filled later, so it must run before Show or
 * Init on the same object. BuildRow makes the card button and the reward that both kinds of row
 * share; each row's own Build then places the picture, texts and price around them.
 */
#include "engine/core/Format.h"
#include "framework/PopupTemplate.h"
#include "framework/kit/BadgedTab.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/records/RecipeBookPopup.h"

namespace solvarra {
namespace {

const PopupTemplate<RecipeBookPopup> kTemplate;

constexpr ui::TextStyle kPriceStyle = ui::kBody.Size(32).Colored(ui::kHighlightColor).Left();

}  // namespace

void RecipeBookPopup::Build(Node& root) {
    Node& panel = BuildWindow(root, {704, 1080}, {0, -30});
    ui::Ribbon(panel, "UIMenu_RecipeBook", ui::Tone::Orange);

    float x = -252;
    // Each call moves x on by 168, so the four tabs stand at -252, -84, 84 and 252, evenly about
    // the middle.
    const auto addTab = [&](eFoodCategoryType category, std::string_view icon) {
        const std::string key = Format("UIMenu_{0}", category);
        auto& tab = Instantiate<BadgedTab>(panel, Format("Tab{0}", category), Vec2{x, 412}, 164.0F,
                                           BadgedTab::Look{icon, key, "Icon/IconGold"});
        // The category is captured by value because the handler outlives this call.
        tab.SetOnClick({this, [this, category] { OnClickMenu(category); }});
        m_menuList.push_back({category, &tab});
        x += 168;
    };
    addTab(eFoodCategoryType::Food, "Food/Food04");
    addTab(eFoodCategoryType::FoodMaterial, "FoodMaterial/FoodMaterial101");
    addTab(eFoodCategoryType::Drink, "Drink/Drink201");
    addTab(eFoodCategoryType::Dessert, "Dessert/Dessert308");

    Node& well = ui::Well(panel, "Well", {0, -86}, {676, 836});
    m_emptyGroup = &well.AddChild("Empty");
    ui::Icon(*m_emptyGroup, "Icon", "Icon/IconRecipeBook", {0, 80}, 130).SetAlpha(0.6F);
    ui::Text(*m_emptyGroup, "Text", {0, -60}, {540, 130}, ui::kQuiet.Size(34), "PlainList_Empty");
    m_list = &ui::List(well, "List", {}, {660, 820});
}

void RecipeBookItem::BuildRow(Node& root, float height, Vec2 rewardPosition) {
    // Rows are stacked at their pitch, so the 8 left off is the gap between cards: a pitch of 130
    // gives a card of 122, and 250 one of 242.
    root.SetSize({652, height - 8});
    ui::MakeButton(root.Add<Image>(ui::Art("Kit/Card"))).SetOnClick({this, &RecipeBookItem::OnClickItem});

    const auto reward = ui::TextButton(root, "BtnReward", rewardPosition, {124, 88}, ui::Tone::Orange);
    reward.button->SetOnClick({this, &RecipeBookItem::OnClickReward});
    m_rewardGroup = &reward.face->GetNode();
    m_rewardGold = reward.label;
    m_rewardGold->SetAlign(TextAlign::Right);
    m_rewardGold->GetNode().SetSize({72, 60});
    // A child of the reward group, so hiding the group after a claim hides the coin as well.
    m_goldEffectAni = &ui::LoopingFlipbook(*m_rewardGroup, "Coin", "Icon/IconGold", {-22, 5}, 1, 0.1F);
}

void RecipeBookItem::Build(Node& root) {
    BuildRow(root, kPitch, {250, 0});
    m_img = &ui::Icon(root, "Picture", {}, {-260, 2}, 96);
    m_name = &ui::Text(root, "Name", {-10, 26}, {380, 48}, ui::kBody.Size(34).Left());
    m_priceText = &ui::Text(root, "PriceText", {-95, -24}, {210, 44}, ui::kQuiet.Left());
    ui::Icon(root, "Coin", "Icon/IconGold", {34, -24}, 34);
    m_price = &ui::Text(root, "Price", {120, -24}, {126, 44}, kPriceStyle);
}

void RecipeBookFoodItem::Build(Node& root) {
    BuildRow(root, kPitch, {250, -66});
    m_img = &ui::Icon(ui::Well(root, "Frame", {-226, -22}, {168, 160}), "Picture", {}, {}, 140);
    m_name = &ui::Text(root, "Name", {0, 88}, {610, 50}, ui::kBody.Size(36).Left());

    // Two nodes, because Init overwrites the inner one's position to centre the materials, while
    // the outer one keeps their place in the row.
    m_foodGroup = &root.AddChild("Recipe", {90, 14}).AddChild("Materials");
    for (std::size_t i = 0; i < m_materialArr.size(); ++i) {
        const float x = 160 * static_cast<float>(i) - 80;
        m_materialArr[i] = &ui::Icon(*m_foodGroup, "Material", {}, {x, 0}, 80);
        // Halfway between two neighbours: the materials stand at -80, 80 and 240, the pluses at 0
        // and 160.
        if (i > 0) m_iconPlusArr[i - 1] = &ui::Icon(*m_foodGroup, "Plus", "Icon/IconPlus", {x - 80, 0}, 40);
    }

    m_priceText = &ui::Text(root, "PriceText", {-30, -68}, {196, 70}, ui::kQuiet.Right());
    ui::Icon(root, "Coin", "Icon/IconGold", {90, -68}, 34);
    m_price = &ui::Text(root, "Price", {148, -68}, {72, 44}, kPriceStyle);
}

}  // namespace solvarra
