/*
 * Lays out the three item cards and the fact rows on them. Each card's Build starts with
 * BuildItemCard, which makes the shared picture, grade tile and name, and then hangs its own rows
 * on the returned panel. The labels that come back are kept in members, which the cards' Init and
 * Show methods fill with text later, so Build has to run first.
 */
#include "engine/core/Format.h"
#include "framework/PopupTemplate.h"
#include "framework/kit/Kit.h"
#include "popups/food/FactRow.h"
#include "popups/food/FoodFinishedPopup.h"
#include "popups/food/FoodInformationPopup.h"
#include "popups/food/ItemInformationPopup.h"
#include "popups/food/ItemPicture.h"
#include "popups/food/ServingFacts.h"

namespace solvarra {

namespace {

const PopupTemplate<ItemInformationPopup> kMaterialTemplate;
const PopupTemplate<FoodFinishedPopup> kFinishedTemplate;
const PopupTemplate<FoodInformationPopup> kDishTemplate;

Label& AddFact(Node& parent, Vec2 position, std::string_view icon, std::string_view key) {
    // Hands out only the value label; the caption and the icon stay the row's own business.
    return Instantiate<FactRow>(parent, "Fact", position, icon, key).Value();
}

Label& AddPurchasePrice(Node& parent, Vec2 position) {
    return AddFact(parent, position, "Icon/IconMarket", "PurchasePrice");
}

}  // namespace

void FactRow::Build(Node& root, Vec2 position, std::string_view icon, std::string_view key) {
    m_key = key;
    root.SetLocalPosition(position);
    // The well is 8 lower than the pitch, which leaves a gap of 8 between two rows set one pitch
    // apart.
    ui::Well(root, "Well", {}, {568, kPitch - 8});
    ui::Icon(root, "Icon", icon, {-244, 0}, 50);
    m_caption = &ui::Text(root, "Caption", {-48, -1}, {324, 64}, ui::kBody.Size(30).Left());
    m_value = &ui::Text(root, key, {191, -1}, {150, 64}, ui::kBody.Size(34).Colored(ui::kHighlightColor).Right());
}

void ServingFacts::Build(Node& root, Vec2 position) {
    root.SetLocalPosition(position);
    m_price = &AddFact(root, {}, "Icon/IconGold", "SellPrice");
    // Each row is one pitch below the one before, counted from the first, so the position given to
    // Build is the centre of the price row and not of the group.
    m_speed = &AddFact(root, {0, -FactRow::kPitch}, "Icon/IconClock", "EatFoodSpeed");
    m_effect = &AddFact(root, {0, -2 * FactRow::kPitch}, "Icon/IconHeart", "FoodEffect");
}

Node& ItemCardPopup::BuildItemCard(Node& root, float height, Vec2 position) {
    Node& panel = BuildCard(root, {632, height}, position);
    // The picture's frame stands half out of the card.
    Node& frame = ui::Pill(panel, "Frame", {0, height / 2}, {252, 256});
    m_gradeBox = &ui::Picture(frame, "GradeBox", "Icon/GradeBoxNormal", {0, 2}, {224, 224});
    m_picture = &Instantiate<ItemPicture>(frame, "Picture", Vec2{0, 2}, 190.0F);
    m_name = &ui::Text(panel, "Name", {0, height / 2 - 182}, {568, 92}, ui::kHeading.Colored(Color::White()));
    return panel;
}

void ItemInformationPopup::Build(Node& root) {
    Node& panel = BuildItemCard(root, 350, {0, -20});
    m_price = &AddPurchasePrice(panel, {0, -96});
}

void FoodFinishedPopup::Build(Node& root) {
    Node& panel = BuildItemCard(root, 578, {0, -20});
    m_purchasePrice = &AddPurchasePrice(panel, {0, 18});
    // One pitch below the purchase price, so that the four rows look like a single evenly spaced
    // list.
    m_facts = &Instantiate<ServingFacts>(panel, "Facts", Vec2{0, 18 - FactRow::kPitch});
}

void FoodInformationPopup::Build(Node& root) {
    Node& panel = BuildItemCard(root, 720, {0, -20});
    Node& recipe = panel.AddChild("Recipe", {0, -70});
    // The well is 208 high and centred at 104, so its lower edge lies on the recipe's own origin.
    ui::Well(recipe, "Well", {0, 104}, {568, 208});
    ui::Text(recipe, "RecipeText", {0, 175}, {520, 46}, ui::kQuiet.Size(30), "RecipeFood");
    for (int seq = 0; Image * &image : m_foodMaterialImgArr) {
        // The boxes are made on the same spot with an empty picture, so they cover one another
        // until they are given places.
        Node& box = ui::Card(recipe, Format("Material{0}", seq++), {}, {132, 132});
        image = &ui::Icon(box, "Image", "", {0, 2}, 106);
    }
    m_facts = &Instantiate<ServingFacts>(panel, "Facts", Vec2{0, -129});
}

}  // namespace solvarra
