#include "popups/settings/LoadDataPopup.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/text/TextEngine.h"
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

void LoadDataPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_buttons->SetActive(true);
    FollowReading();
}

void LoadDataPopup::FollowReading() {
    // A row reads as a sentence, from what it counts through this game's figure to the backup's, so where the language
    // reads from the right it runs from the right, and its arrow, which is mirrored there, points on to the backup.
    const float from = Resources::Instance().Text().ReadsRightToLeft() ? -1 : 1;
    for (const auto& [node, x] : m_alongTheRows) node->SetAnchoredPosition({from * x, node->AnchoredPosition().y});
    for (Label* name : m_rowNames) name->SetAlign(from < 0 ? TextAlign::Right : TextAlign::Left);
}

void LoadDataPopup::Init(int gold, int dayCount) {
    const GameManager& game = GameManager::Instance();
    // Where the saved game cannot be read now, declining keeps it and the backup as they are, which the same popup may
    // no longer say at its next opening.
    const char* desc =
        GameManager::IsSaveLeftAsItIs() ? "Option_LoadData_UnreadSaveDesc" : "Option_LoadData_FirstConnectApplyDesc";
    m_desc->SetText(GameManager::ConvertTextToColor(Localize(desc)));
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
