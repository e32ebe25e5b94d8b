#include "engine/core/Format.h"
#include "framework/PopupTemplate.h"
#include "framework/kit/Kit.h"
#include "popups/settings/OptionPopup.h"
#include "popups/settings/SettingSwitch.h"
#include "services/PluginManager.h"

namespace solvarra {
namespace {

const PopupTemplate<OptionPopup> kTemplate;

Action Opening(const OptionPopup* owner, std::string MakerLinks::*link) {
    return {owner, [link] { PluginManager::OpenLink(PluginManager::Instance().makerLinks().*link); }};
}

}  // namespace

void OptionPopup::Build(Node& root) {
    Node& panel = BuildWindow(root, {660, 1180}, {0, 10});
    ui::Ribbon(panel, "OptionPopup_Title", ui::Tone::Teal);
    BuildToggles(ui::Well(panel, "Toggles", {0, 396}, {600, 248}));
    BuildEntries(panel.AddChild("Entries", {0, 208}));
    BuildLinks(ui::Well(panel, "Links", {0, -452}, {600, 184}));
}

void OptionPopup::BuildToggles(Node& well) {
    constexpr Vec2 kSize{284, 106};
    SettingSwitch::Create(well, Setting::Sound, {-146, 55}, kSize);
    SettingSwitch::Create(well, Setting::SoundEffect, {146, 55}, kSize);
    SettingSwitch::Create(well, Setting::Vibration, {-146, -59}, kSize);
    SettingSwitch::Create(well, Setting::Notification, {146, -59}, kSize);
}

void OptionPopup::BuildEntries(Node& list) {
    constexpr float kPitch = 100;
    float y = 0;
    const auto add = [&](std::string_view name, std::string_view icon, Action onClick) {
        Image& face = ui::Picture(list, Format("Btn{0}", name), "Kit/Card", {0, y}, {600, 92});
        y -= kPitch;
        Node& row = face.GetNode();
        ui::Icon(row, "Icon", icon, {-246, 2}, 64);
        ui::Icon(row, "Next", "Icon/IconNext", {260, 2}, 40).SetColor(ui::kGold);
        Label& label = ui::Text(row, "Label", {18, 2}, {428, 78}, ui::kBody.Left(), Format("OptionPopup_{0}", name));
        ui::MakeButton(face).SetOnClick(Clicking(std::move(onClick)));
        return &label;
    };
    add("Language", "Icon/IconLanguage", {this, &OptionPopup::OnClickLanguage});
    add("LoadData", "Icon/IconCloudLoad", {this, &OptionPopup::OnClickLoadData});
    add("Rating", "Icon/IconStar", {this, &OptionPopup::OnClickRating});
    add("Pelloran", "Icon/IconGamepad", {this, &OptionPopup::OnClickPelloran});
    add("TermsOfUse", "Icon/IconDocument", Opening(this, &MakerLinks::termsOfUse));
    m_btnUpdatePrivacyLabel = add("UpdatePrivacy", "Icon/IconLock", {this, &OptionPopup::OnClickUpdatePrivacy});
}

void OptionPopup::BuildLinks(Node& row) {
    constexpr float kPitch = 117;
    float x = -2 * kPitch;
    const auto add = [&](std::string_view name, ui::Tone tone, std::string_view icon, Action onClick,
                         std::string_view captionKey = {}) -> Label& {
        ui::IconButton(row, name, {x, 26}, 96, tone, icon).SetOnClick(Clicking(std::move(onClick)));
        Label& caption = ui::Text(row, "Caption", {x, -54}, {kPitch, 60}, ui::kQuiet.Size(22), captionKey);
        x += kPitch;
        return caption;
    };
    add("BtnFaceBook", ui::Tone::Blue, "Icon/IconGuest", Opening(this, &MakerLinks::faceBook)).SetText("Facebook");
    add("BtnTwitter", ui::Tone::Teal, "Icon/IconChicken", Opening(this, &MakerLinks::twitter)).SetText("Twitter");
    add("BtnInstagram", ui::Tone::Pink, "Icon/IconCamera", Opening(this, &MakerLinks::instagram)).SetText("Instagram");
    add("BtnBlog", ui::Tone::Yellow, "Icon/IconRecipeBook", Opening(this, &MakerLinks::blog), "OptionPopup_Blog");
    add("BtnMail", ui::Tone::Violet, "Icon/IconMail", {this, &OptionPopup::OnClickMail}, "OptionPopup_Contact");
}

}  // namespace solvarra
