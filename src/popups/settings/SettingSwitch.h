#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

namespace solvarra {

class Image;

NAMED_ENUM(Setting, Sound, SoundEffect, Vibration, Notification);

/// A button that shows and flips one of the player's settings. The change takes effect and is kept at once.
class SettingSwitch : public Component {
public:
    /// Named "Btn" and the setting's name.
    static void Create(Node& parent, Setting setting, Vec2 position, Vec2 size);

private:
    void OnEnable() override { Refresh(); }
    bool IsOn() const;
    void Refresh();
    void Flip();
    static void OnClickSound(bool on);
    static void OnClickNotification(bool on);

    Setting m_setting{};
    Image* m_face = nullptr;
    Image* m_icon = nullptr;
};

}  // namespace solvarra
