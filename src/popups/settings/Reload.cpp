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

/// Tells the text, and does what follows once the message has closed, or at once where none can be shown.
template <class Next>
void TellThen(std::string_view text, Next next) {
    if (auto* message = CommonPopup::Tell(text)) {
        message->SetCloseCallback({message, std::move(next)});
    } else {
        next();
    }
}

}  // namespace

void ChangeLanguage(eLanguageType language, Action reload) {
    LocalizeManager::Instance().SetCurrLanguage(language);
    // All that is said from here on, a save that fails included, is said in the new language.
    ReloadTexts();
    GameManager::Instance().SaveSettings();
    TellThen(Localize("OptionPopup_Language_CompleteAndReload"), [reload = std::move(reload)] { reload(); });
}

void RestoreBackup(std::string_view saveData, Action reload) {
    // The copy may choose another language. Until the reload the game speaks the old one, a save that fails
    // included, so that no message mixes the two; the copy's language is saved with it all the same.
    const std::string done = Localize("Option_LoadData_CompleteAndReload");
    GameManager& game = GameManager::Instance();
    game.LoadData(saveData);
    game.LoadData_AfterProcess();
    game.SaveData_ToLocal();
    TellThen(done, [reload = std::move(reload)] {
        ReloadTexts();
        reload();
    });
}

}  // namespace solvarra
