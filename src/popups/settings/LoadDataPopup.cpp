#include "popups/settings/LoadDataPopup.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "state/GameManager.h"

namespace solvarra {

void LoadDataPopup::Column::Show(int days, int amount) const {
    dayCount->SetText(std::to_string(days));
    gold->SetText(std::to_string(amount));
}

void LoadDataPopup::Awake() {
    // Where the saved game cannot be read, declining keeps it and the backup as they are.
    const char* desc =
        GameManager::IsSaveLeftAsItIs() ? "Option_LoadData_UnreadSaveDesc" : "Option_LoadData_FirstConnectApplyDesc";
    m_desc->SetText(GameManager::ConvertTextToColor(Localize(desc)));
}

void LoadDataPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_buttons->SetActive(true);
}

void LoadDataPopup::Init(int gold, int dayCount) {
    const GameManager& game = GameManager::Instance();
    m_characterAni->PlaySpriteAnimation();
    m_current.Show(game.dayCount(), game.gold());
    m_backup.Show(dayCount, gold);
}

void LoadDataPopup::Answer(Action& callback) {
    SoundManager::Instance().PlayEffect_Button();
    callback.RunOnce();
    Close();
}

void LoadDataPopup::Close() {
    m_characterAni->StopSpriteAnimation();
    m_buttons->SetActive(false);
    PopupBase::Close();
}

}  // namespace solvarra
