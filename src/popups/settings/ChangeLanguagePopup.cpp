/*
 * Lists the languages, scrolls to the current one, and switches to the one tapped. Show refills
 * the rows and, after a short pause, starts the scroll. A tap comes from the row to
 * OnClickLanguageBtn, which hands the language to ChangeLanguage; the callback given along with it
 * then notifies GameMain and closes the popup.
 */
#include "popups/settings/ChangeLanguagePopup.h"

#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNMoveAnimation.h"
#include "platform/Platform.h"
#include "popups/settings/Reload.h"
#include "services/PluginManager.h"

namespace solvarra {

void ChangeLanguagePopup::Show() {
    constexpr float kPauseBeforeScroll = 0.1F;
    TapToClosePopup::Show();
    RefreshInventory();
    After(kPauseBeforeScroll, {this, &ChangeLanguagePopup::PlayMoveContentAnimation});
}

void ChangeLanguagePopup::RefreshInventory() {
    m_itemList.ReturnAll();
    // Rows count from 0 and languages from 1, so row 0 is language 1 and the last row is Hindi; a
    // language numbered after Hindi would not be listed.
    for (int seq = 0; seq < ToInt(eLanguageType::Hindi); ++seq) {
        const auto language = static_cast<eLanguageType>(seq + 1);
        m_itemList.Take(*m_content, EnumName(language))
            .Init(seq, language, {this, &ChangeLanguagePopup::OnClickLanguageBtn});
    }
    m_itemList.StackDown(*m_content, ITEM_HEIGHT, kListHeight);
}

void ChangeLanguagePopup::PlayMoveContentAnimation() {
    constexpr float kSeconds = 0.2F;
    // The middle of the current language's row comes to rest this far below the top of the list.
    constexpr float kRestingDepth = 325;
    const auto rowsAbove = static_cast<float>(ToInt(LocalizeManager::Instance().currLanguage()) - 1);
    // The last term is the position at which the content's top meets the list's top. With 4 rows
    // above and content 1250 tall, y is 562.5 - 325 - 105 = 132.5. The content's height counts
    // here, so the rows must be stacked first.
    const float y = (rowsAbove + 0.5F) * ITEM_HEIGHT - kRestingDepth + (kListHeight - m_content->Size().y) / 2;
    m_contentMoveAni->Init(m_content->LocalPosition(), {0, y}, kSeconds, kSeconds);
    m_contentMoveAni->PlayAnimation();
}

void ChangeLanguagePopup::OnClickLanguageBtn(eLanguageType language) {
    SoundManager::Instance().PlayEffect_Button();
    ChangeLanguage(language, {this, &ChangeLanguagePopup::OnFinisehdChangeLanguage});
}

void ChangeLanguagePopup::OnFinisehdChangeLanguage() {
    // There, the language decides which boards the player competes on.
    if (Platform::Instance().Kind() == PlatformKind::Android) PluginManager::Instance().LoadLeaderboard();
    Send(eMessageReceiver::GameMain, eMessageType::GameMain_OnFinishedLoadData);
    Close();
}

}  // namespace solvarra
