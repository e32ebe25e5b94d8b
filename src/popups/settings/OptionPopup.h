#pragma once

#include <string>
#include <string_view>

#include "framework/TapToClosePopup.h"
#include "state/CallBackType.h"

namespace solvarra {

class Image;

/// The settings. They take effect at once, and reach the save at the next save point.
class OptionPopup : public TapToClosePopup {
public:
    void Build(Node& root);
    void Show() override;

private:
    /// A button that shows whether its setting is on.
    struct Toggle {
        Image* face = nullptr;
        Image* icon = nullptr;
        std::string_view onArt;
        std::string_view offArt;

        void Refresh(bool on) const;
    };

    void BuildToggles(Node& well);
    void BuildEntries(Node& list);
    void BuildLinks(Node& row);
    /// The button click, and then `action`.
    Action Clicking(Action action);

    void RefreshToggles();
    void OnClickVibration();
    void OnClickNotification();
    void OnClickSound();
    void OnClickSoundEffect();

    void OnClickLanguage();
    void OnClickRating();
    void OnClickUpdatePrivacy();
    void RefreshPrivacy();
    void OnClickPelloran();
    void OnClickMail();

    void OnClickLoadData();
    void OnClickLoadDataConfirm();
    void OnFinishedLoadData(eCallBackType callBackType, const std::string& serverData);
    void OnClickLoadConfirm();
    void OnFinisehdLoad();

    Toggle m_vibration;
    Toggle m_notification;
    Toggle m_sound;
    Toggle m_soundEffect;
    Label* m_btnUpdatePrivacyLabel = nullptr;
    /// The fetched copy, while the player decides.
    std::string m_tempSaveData;
};

}  // namespace solvarra
