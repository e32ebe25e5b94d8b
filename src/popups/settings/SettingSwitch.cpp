/*
 * Makes a button that shows one of the player's settings and flips it when tapped. The value lives
 * in GameManager and the switch keeps no copy, so IsOn asks for it each time. A tap goes through
 * Flip, which stores the new value, lets music or notifications follow, saves, and then repaints
 * from what was stored.
 */
#include "popups/settings/SettingSwitch.h"

#include "engine/core/Format.h"
#include "framework/SoundManager.h"
#include "framework/kit/Kit.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

// The two pictures of a switch. The table below is indexed with ToInt of the setting, so its rows
// have to keep the enum's order, and a new setting needs a row.
struct Icons {
    std::string_view on;
    std::string_view off;
};

/// By `Setting`.
constexpr Icons kIcons[] = {
    {"Icon/IconMusic", "Icon/IconMusicOff"},
    {"Icon/IconSoundOn", "Icon/IconSoundOff"},
    {"Icon/IconVibrationOn", "Icon/IconVibrationOff"},
    {"Icon/IconNotificationOn", "Icon/IconNotificationOff"},
};

}  // namespace

void SettingSwitch::Create(Node& parent, Setting setting, Vec2 position, Vec2 size) {
    const auto made = ui::IconTextButton(parent, Format("Btn{0}", setting), position, size, ui::Tone::Green,
                                         kIcons[ToInt(setting)].on, Format("OptionPopup_{0}", setting));
    made.label->SetFontSize(34);
    Node& node = made.face->GetNode();
    auto& self = node.Add<SettingSwitch>();
    self.m_setting = setting;
    self.m_face = made.face;
    // Relies on the button's picture being a child node named "Icon".
    self.m_icon = node.Find("Icon")->Get<Image>();
    made.button->SetOnClick({&self, &SettingSwitch::Flip});
}

bool SettingSwitch::IsOn() const {
    const GameManager& game = GameManager::Instance();
    switch (m_setting) {
        case Setting::Sound: return game.sound();
        case Setting::SoundEffect: return game.soundEffect();
        case Setting::Vibration: return game.vibration();
        // Leaves the switch for the return below, so that each path yields a value.
        case Setting::Notification: break;
    }
    return game.pushPermission();
}

// Also runs from OnEnable, so a setting changed on the shop's switch shows correctly when the
// settings are opened again.
void SettingSwitch::Refresh() {
    const Icons& icons = kIcons[ToInt(m_setting)];
    m_face->SetSprite(ui::ButtonArt(IsOn() ? ui::Tone::Green : ui::Tone::Grey));
    m_icon->SetSprite(ui::Art(IsOn() ? icons.on : icons.off));
}

void SettingSwitch::Flip() {
    // Worked out once before anything is written, because IsOn gives the new value afterwards.
    const bool on = !IsOn();
    switch (m_setting) {
        case Setting::Sound: OnClickSound(on); break;
        case Setting::SoundEffect: GameManager::Instance().SetSoundEffect(on); break;
        case Setting::Vibration: GameManager::Instance().SetVibration(on); break;
        case Setting::Notification: OnClickNotification(on); break;
    }
    GameManager::Instance().SaveSettings();
    // Whoever switches the music off wants quiet.
    if (on || m_setting != Setting::Sound) SoundManager::Instance().PlayEffect_Button();
    Refresh();
}

void SettingSwitch::OnClickSound(bool on) {
    GameManager::Instance().SetSound(on);
    if (on) {
        SoundManager::Instance().PlayBGM(eBGMType::GameMain);
    } else {
        SoundManager::Instance().PauseBGM();
    }
}

void SettingSwitch::OnClickNotification(bool on) {
    // Both flags get the same value; this one is what IsOn reads back.
    GameManager::Instance().SetPushPermission(on);
    // This is the flag that the end of each day asks before it schedules them anew.
    GameManager::Instance().SetPush(on);
    if (on) {
        PluginManager::Instance().SettingPushNotification();
    } else {
        PluginManager::Instance().CancelPushNotification();
    }
}

}  // namespace solvarra
