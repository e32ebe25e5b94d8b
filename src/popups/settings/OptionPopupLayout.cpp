/*
 * Builds the settings window from lists of what this build and device can offer. Build first
 * collects the switches, entries and links, adds up the height they need, and then places the
 * three blocks from the top down. The Offered functions decide what appears and in which order,
 * and the matching Build functions turn each item into nodes. The same lists feed the height and
 * the building, so the two cannot disagree.
 */
#include "engine/core/Format.h"
#include "framework/PopupTemplate.h"
#include "framework/kit/Kit.h"
#include "platform/Platform.h"
#include "popups/settings/OptionPopup.h"
#include "popups/settings/SettingSwitch.h"
#include "services/PluginManager.h"

namespace solvarra {
namespace {

const PopupTemplate<OptionPopup> kTemplate;

using Address = std::string MakerLinks::*;

// Takes a pointer to a member of MakerLinks rather than the address itself, so the address is
// looked up at the tap.
Action Opening(const OptionPopup* owner, Address link) {
    return {owner, [link] { PluginManager::OpenLink(PluginManager::Instance().makerLinks().*link); }};
}

}  // namespace

// A row of the list. Its name serves twice: "Language" makes the node BtnLanguage and the text key
// OptionPopup_Language, so renaming an entry also changes the text it looks for.
struct OptionPopup::Entry {
    std::string_view name;
    std::string_view icon;
    void (OptionPopup::*onClick)();
};

struct OptionPopup::LinkButton {
    std::string_view name;
    ui::Tone tone;
    std::string_view icon;
    /// None for the support address.
    Address address;
    // A fixed text that is the same in each language. Where it is empty, the text of captionKey
    // stays.
    std::string_view caption;
    std::string_view captionKey;
};

// What the build left without an address is not offered, and the panel is as tall as what is, so the entries are part
// of the template.
void OptionPopup::Build(Node& root) {
    constexpr float kSwitchPitch = 114;
    constexpr float kSwitchMargin = 20;
    constexpr float kEntryPitch = 100;
    constexpr float kEntryHeight = 92;
    constexpr float kLinksHeight = 184;
    constexpr float kTop = 70;
    constexpr float kGap = 20;
    constexpr float kBottom = 46;

    const std::vector<Setting> switches = OfferedSwitches();
    const std::vector<Entry> entries = OfferedEntries();
    const std::vector<LinkButton> links = OfferedLinks();
    // Four switches make two rows, 2 * 114 + 20 = 248 high.
    const float togglesHeight = static_cast<float>(RowsOf(switches)) * kSwitchPitch + kSwitchMargin;
    // The last entry needs no gap below it: five entries take 5 * 100 - 8 = 492.
    const float entriesHeight = static_cast<float>(entries.size()) * kEntryPitch - (kEntryPitch - kEntryHeight);
    // With those four switches, five entries and some links this gives 70 + 248 + 20 + 492 + 204 +
    // 46 = 1080. Without links their 184 and the gap before them drop out, which leaves 876.
    const float height =
        kTop + togglesHeight + kGap + entriesHeight + (links.empty() ? 0 : kGap + kLinksHeight) + kBottom;

    Node& panel = BuildWindow(root, {660, height}, {0, 10});
    ui::Ribbon(panel, "OptionPopup_Title", ui::Tone::Teal);
    // Runs down the panel as the top edge of the next block, measured from the panel's middle. At
    // a height of 1080 it starts at 470, is 202 for the entries and -310 for the links, which end
    // at -494, 46 above the panel's foot.
    float y = height / 2 - kTop;
    BuildToggles(ui::Well(panel, "Toggles", {0, y - togglesHeight / 2}, {600, togglesHeight}), switches, kSwitchPitch);
    y -= togglesHeight + kGap;
    // The list's origin is the centre of its first card, since BuildEntries starts at 0 and steps
    // down; hence half a card and not half the block.
    BuildEntries(panel.AddChild("Entries", {0, y - kEntryHeight / 2}), entries, kEntryPitch);
    y -= entriesHeight + kGap;
    if (!links.empty()) BuildLinks(ui::Well(panel, "Links", {0, y - kLinksHeight / 2}, {600, kLinksHeight}), links);
}

// The order of insertion is the order on screen. The first two entries do not depend on anything,
// so the list is never empty and its height is at least 192.
std::vector<OptionPopup::Entry> OptionPopup::OfferedEntries() {
    PluginManager& plugins = PluginManager::Instance();
    std::vector<Entry> entries{{"Language", "Icon/IconLanguage", &OptionPopup::OnClickLanguage},
                               {"LoadData", "Icon/IconCloudLoad", &OptionPopup::OnClickLoadData}};
    if (plugins.HasStorePage()) entries.push_back({"Rating", "Icon/IconStar", &OptionPopup::OnClickRating});
    if (plugins.makerLinks().HasOtherGames()) {
        entries.push_back({"Pelloran", "Icon/IconGamepad", &OptionPopup::OnClickPelloran});
    }
    if (!plugins.makerLinks().termsOfUse.empty()) {
        entries.push_back({"TermsOfUse", "Icon/IconDocument", &OptionPopup::OnClickTermsOfUse});
    }
    if (plugins.HasPrivacyOptions()) {
        entries.push_back({"UpdatePrivacy", "Icon/IconLock", &OptionPopup::OnClickUpdatePrivacy});
    }
    return entries;
}

std::vector<OptionPopup::LinkButton> OptionPopup::OfferedLinks() {
    const MakerLinks& links = PluginManager::Instance().makerLinks();
    std::vector<LinkButton> offered;
    // Tests the address now, while the button carries just the pointer to it.
    const auto offer = [&](const std::string& address, LinkButton button) {
        if (!address.empty()) offered.push_back(button);
    };
    offer(links.faceBook, {"BtnFaceBook", ui::Tone::Blue, "Icon/IconGuest", &MakerLinks::faceBook, "Facebook"});
    offer(links.twitter, {"BtnTwitter", ui::Tone::Teal, "Icon/IconChicken", &MakerLinks::twitter, "Twitter"});
    offer(links.instagram, {"BtnInstagram", ui::Tone::Pink, "Icon/IconCamera", &MakerLinks::instagram, "Instagram"});
    offer(links.blog, {"BtnBlog", ui::Tone::Yellow, "Icon/IconRecipeBook", &MakerLinks::blog, {}, "OptionPopup_Blog"});
    // The support address depends on the language, so no plain string member can stand for it. The
    // null pointer makes BuildLinks choose OnClickMail.
    offer(links.supportMail.ForCurrentLanguage(),
          {"BtnMail", ui::Tone::Violet, "Icon/IconMail", nullptr, {}, "OptionPopup_Contact"});
    return offered;
}

// A switch for what the device cannot do would turn green and do nothing.
std::vector<Setting> OptionPopup::OfferedSwitches() {
    std::vector<Setting> switches{Setting::Sound, Setting::SoundEffect};
    if (Platform::Instance().CanVibrate()) switches.push_back(Setting::Vibration);
    if (PluginManager::Instance().CanNotify()) switches.push_back(Setting::Notification);
    return switches;
}

int OptionPopup::RowsOf(const std::vector<Setting>& switches) {
    // Rounds up by whole-number division: three switches give 4 / 2 = 2 rows, and four give 5 / 2
    // = 2 as well.
    return static_cast<int>(switches.size() + 1) / 2;
}

void OptionPopup::BuildToggles(Node& well, const std::vector<Setting>& switches, float pitch) {
    constexpr Vec2 kSize{284, 106};
    constexpr float kColumn = 146;
    constexpr float kLift = -2;
    const int rows = RowsOf(switches);
    for (int at = 0; at < std::ssize(switches); ++at) {
        // An odd last switch has no neighbour and goes to the middle: of three, the one at index 2
        // stands at x 0.
        const bool alone = at % 2 == 0 && at + 1 == std::ssize(switches);
        const float x = alone ? 0 : (at % 2 == 0 ? -kColumn : kColumn);
        // Here at / 2 is meant to drop the remainder, as it is the row's number. Two rows with a
        // pitch of 114 come to 55 and -59, centred on the lift of -2.
        const float y = pitch * (static_cast<float>(rows - 1) / 2 - static_cast<float>(at / 2)) + kLift;
        SettingSwitch::Create(well, switches[at], {x, y}, kSize);
    }
}

void OptionPopup::BuildEntries(Node& list, const std::vector<Entry>& entries, float pitch) {
    float y = 0;
    for (const Entry& entry : entries) {
        Image& face = ui::Picture(list, Format("Btn{0}", entry.name), "Kit/Card", {0, y}, {600, 92});
        y -= pitch;
        Node& row = face.GetNode();
        ui::Icon(row, "Icon", entry.icon, {-246, 2}, 64);
        ui::Icon(row, "Next", "Icon/IconNext", {260, 2}, 40).SetColor(ui::kGold);
        Label& label =
            ui::Text(row, "Label", {18, 2}, {428, 78}, ui::kBody.Left(), Format("OptionPopup_{0}", entry.name));
        ui::MakeButton(face).SetOnClick(Clicking({this, entry.onClick}));
        // This label alone is rewritten later, so RefreshPrivacy needs to find it again.
        if (entry.onClick == &OptionPopup::OnClickUpdatePrivacy) m_btnUpdatePrivacyLabel = &label;
    }
}

void OptionPopup::BuildLinks(Node& row, const std::vector<LinkButton>& links) {
    constexpr float kPitch = 117;
    // Centres the row on 0: five links run from -234 to 234. Build calls this with at least one
    // link, and for none the unsigned size() - 1 would wrap round.
    float x = -kPitch * static_cast<float>(links.size() - 1) / 2;
    for (const LinkButton& link : links) {
        const Action onClick = link.address ? Opening(this, link.address) : Action{this, &OptionPopup::OnClickMail};
        ui::IconButton(row, link.name, {x, 26}, 96, link.tone, link.icon).SetOnClick(Clicking(onClick));
        Label& caption = ui::Text(row, "Caption", {x, -54}, {kPitch, 60}, ui::kQuiet.Size(22), link.captionKey);
        if (!link.caption.empty()) caption.SetText(link.caption);
        x += kPitch;
    }
}

}  // namespace solvarra
