#include "popups/settings/Reload.h"

#include "framework/LocalizeManager.h"
#include "popups/common/CommonPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

void ReloadTexts() {
    LocalizeManager::Instance().Clear();
    LocalizeManager::Instance().LoadLocalization();
}

void TellThen(std::string_view text, Action next) {
    if (auto* message = CommonPopup::Tell(text)) {
        message->SetCloseCallback(std::move(next));
    } else {
        next();
    }
}

}  // namespace

void ChangeLanguage(eLanguageType language, Action reload) {
    LocalizeManager::Instance().SetCurrLanguage(language);
    GameManager::Instance().SaveSettings();
    ReloadTexts();
    TellThen(Localize("OptionPopup_Language_CompleteAndReload"), std::move(reload));
}

void RestoreBackup(std::string_view saveData, Action reload) {
    // The copy may choose another language, and this is still said in the old one.
    const std::string done = Localize("Option_LoadData_CompleteAndReload");
    GameManager& game = GameManager::Instance();
    game.LoadData(saveData);
    game.LoadData_AfterProcess();
    ReloadTexts();
    game.SaveData_ToLocal();
    TellThen(done, std::move(reload));
}

}  // namespace solvarra
