/*
 * Lists the maker's other games, and the store page where there is one, as cards that open a link.
 * Build collects the entries, sizes the window to fit them and places one card for each, or an
 * icon and a text when there are none. A tap plays the button sound and opens the link for the
 * language in use at that moment.
 */
#include "popups/social/PelloranPopup.h"

#include "engine/core/Format.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupTemplate.h"
#include "framework/SoundManager.h"
#include "framework/kit/Kit.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

const PopupTemplate<PelloranPopup> kTemplate;

constexpr float kPitch = 170;

std::vector<OtherGame> Entries() {
    const MakerLinks& links = PluginManager::Instance().makerLinks();
    // A copy, so that adding the store page leaves the shared list as it was.
    std::vector<OtherGame> entries = links.otherGames;
    if (!links.storePage.empty()) entries.push_back({"OptionPopup_Pelloran_Store", "Icon/IconShop", {links.storePage}});
    return entries;
}

}  // namespace

// The panel is as tall as its entries need, so these are part of the template.
void PelloranPopup::Build(Node& root) {
    const std::vector<OtherGame> entries = Entries();
    // Three entries need 3 * 170 + 16 = 526; the fixed 400 makes room for the icon and text of an
    // empty list.
    const float height = entries.empty() ? 400 : static_cast<float>(entries.size()) * kPitch + 16;
    // It opens over the settings, among whose lines a hint below it would fall.
    Node& panel = BuildWindow(root, {660, height + 124 + kHintRoom}, {}, Hint::Inside);
    ui::Ribbon(panel, "OptionPopup_Pelloran_Title", ui::Tone::Violet, 460);
    // Raised by half the hint's room, which leaves that room free below the well.
    Node& well = ui::Well(panel, "Well", {0, -14 + kHintRoom / 2}, {600, height});

    if (entries.empty()) {
        ui::Icon(well, "Icon", "Icon/IconGamepad", {0, 90}, 150);
        ui::Text(well, "Empty", {0, -85}, {540, 180}, ui::kQuiet.Size(34), "OptionPopup_Pelloran_Empty");
    }
    // The centre of the first card. For three entries the cards stand at 168, -2 and -172, each
    // 160 high with 10 between them.
    float y = (height - kPitch) / 2 - 10;
    for (std::size_t seq = 0; seq < entries.size(); ++seq, y -= kPitch) {
        BuildEntry(well, Format("BtnEntry{0}", seq), y, entries[seq]);
    }
}

void PelloranPopup::BuildEntry(Node& parent, std::string_view name, float y, const OtherGame& entry) {
    Image& face = ui::Picture(parent, name, "Kit/Card", {0, y}, {576, kPitch - 10});
    Node& row = face.GetNode();
    ui::Icon(row, "Picture", entry.art.empty() ? "Icon/IconGamepad" : entry.art, {-206, 2}, 120);
    ui::Icon(row, "Next", "Icon/IconNext", {248, 2}, 40).SetColor(ui::kGold);
    // A name may be a text key, as the store page's is, or plain text, which is then shown as it
    // stands.
    const bool isKey = LocalizeManager::Instance().CheckExist(entry.name);
    ui::Text(row, "Name", {46, 2}, {344, 130}, ui::kBody.Size(38).Left())
        .SetText(GameManager::ConvertTextToColor(isKey ? Localize(entry.name) : entry.name));
    // The entry is captured by value because the list it comes from is local to Build and gone by
    // the time of a tap.
    ui::MakeButton(face).SetOnClick({this, [entry] { OnClickEntry(entry); }});
}

void PelloranPopup::OnClickEntry(const OtherGame& entry) {
    SoundManager::Instance().PlayEffect_Button();
    PluginManager::OpenLink(entry.link.ForCurrentLanguage());
}

}  // namespace solvarra
