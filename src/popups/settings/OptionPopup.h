#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/TapToClosePopup.h"
#include "popups/settings/SettingSwitch.h"
#include "state/CallBackType.h"

namespace solvarra {

/// The settings. They take effect and are kept at once.
class OptionPopup : public TapToClosePopup {
public:
    void Build(Node& root);
    void Show() override;

private:
    /// A row that opens something.
    struct Entry;
    /// A round button that opens one of the maker's pages, or the support address.
    struct LinkButton;

    static std::vector<Setting> OfferedSwitches();
    static int RowsOf(const std::vector<Setting>& switches);
    static std::vector<Entry> OfferedEntries();
    static std::vector<LinkButton> OfferedLinks();
    static void BuildToggles(Node& well, const std::vector<Setting>& switches, float pitch);
    void BuildEntries(Node& list, const std::vector<Entry>& entries, float pitch);
    void BuildLinks(Node& row, const std::vector<LinkButton>& links);
    /// The button click, and then `action`.
    Action Clicking(Action action);

    void OnClickLanguage();
    void OnClickRating();
    void OnClickUpdatePrivacy();
    void RefreshPrivacy();
    void OnClickPelloran();
    void OnClickTermsOfUse();
    void OnClickMail();

    void OnClickLoadData();
    void OnClickLoadDataConfirm();
    void OnFinishedLoadData(eCallBackType callBackType, const std::string& serverData);
    void OnClickLoadConfirm();
    void OnFinisehdLoad();

    Label* m_btnUpdatePrivacyLabel = nullptr;
    /// The fetched copy, while the player decides.
    std::string m_tempSaveData;
    PopupShowing m_waiting;
};

}  // namespace solvarra
