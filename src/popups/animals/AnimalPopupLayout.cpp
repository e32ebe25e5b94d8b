/*
 * Builds the widget trees of the chicken's and the cow's cards. BuildAnimalCard lays out the
 * common part and sets the base class's widget pointers, and each Build then fills the strip it
 * returns. Both must run before Show, which writes through those pointers unchecked.
 */
#include "framework/PopupTemplate.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/animals/ChickenPopup.h"
#include "popups/animals/CowPopup.h"

namespace solvarra {

static const PopupTemplate<ChickenPopup> kChickenTemplate;
static const PopupTemplate<CowPopup> kCowTemplate;

Node& AnimalPopup::BuildAnimalCard(Node& root, std::string_view portrait, float frameTime, float feet) {
    Node& panel = BuildCard(root, {600, 720});
    m_name = &ui::Ribbon(panel, {}, ui::Tone::Green);
    Node& meadow = ui::Picture(panel, "Meadow", "Popup/AnimalPopup_Meadow", {0, 145}).GetNode();
    // The portrait's height follows from the animal's own feet value: 105 for the chicken gives
    // -13, 95 for the cow gives -23.
    m_imageAni = &ui::LoopingFlipbook(meadow, "Portrait", portrait, {0, feet - 118}, 1, frameTime);
    m_desc = &ui::Text(panel, "Desc", {0, -100}, {530, 160}, ui::kBody.Size(34));
    return ui::Well(panel, "Foot", {0, -255}, {530, 120});
}

void ChickenPopup::Build(Node& root) {
    Node& foot = BuildAnimalCard(root, "Portrait/Chicken_Portrait", 0.1F, 105);
    ui::Icon(foot, "Heart", "Icon/IconHeart", {-210, 0}, 64);
    m_subDesc = &ui::Text(foot, "SubDesc", {42, 0}, {410, 106}, ui::kBody.Size(28).Left());
}

void CowPopup::Build(Node& root) {
    Node& foot = BuildAnimalCard(root, "Portrait/Cow_Portrait", 0.2F, 95);
    // Measured about their centres, this box spans -248 to -48 and the next -32 to 248, leaving a
    // gap of 16.
    Node& gold = ui::Card(foot, "Yield", {-148, 0}, {200, 88});
    ui::Icon(gold, "Coin", "Icon/IconGoldLarge", {-42, 0}, 60);
    m_gold = &ui::Text(gold, "Gold", {38, 0}, {90, 64}, ui::kHeading);
    Node& time = ui::Card(foot, "Wait", {108, 0}, {280, 88});
    ui::Icon(time, "Clock", "Icon/IconClock", {-86, 0}, 62);
    m_remainTime = &ui::Text(time, "RemainTime", {42, 0}, {156, 64}, ui::kHeading.Left());
}

}  // namespace solvarra
