/*
 * Dresses one language's row and passes on a tap. Init sets the current language apart with a grey
 * button, a suffix and larger red text, and colours the others by row.
 */
#include "popups/settings/ChangeLanguagePopupItem.h"

#include "engine/core/Format.h"
#include "framework/SoundManager.h"
#include "framework/kit/Kit.h"
#include "state/GameManager.h"

namespace solvarra {

void ChangeLanguagePopupItem::Init(int seq, eLanguageType language, OnClickBtnCallback callback) {
    using enum ui::Tone;
    constexpr ui::Tone kTones[] = {Pink, Orange, Yellow, Green, Teal, Blue, Violet};
    constexpr Color kCurrentColor = Color::Hex(0xC85050);
    m_languageType = language;
    m_onClickBtnCallback = std::move(callback);

    // Reads m_languageType, so that has to be set first.
    const bool current = IsCurrent();
    const std::string name =
        GameManager::Instance().GetLanguageDataStr(LocalizeManager::Instance().currLanguage(), language);
    // The seven tones repeat: row 7 is Pink again, and row 9 is Yellow.
    m_boxImg->SetSprite(ui::ButtonArt(current ? Grey : kTones[seq % std::ssize(kTones)]));
    m_text->SetText(current ? Format("{0} ({1})", name, Localize("OptionPopup_Language_Selected")) : name);
    m_text->SetColor(current ? kCurrentColor : ui::kBodyColor);
    m_text->SetFontSize(current ? 60 : 50);
    m_text->SetMinFontSize(20);
}

void ChangeLanguagePopupItem::OnClickBtn() {
    SoundManager::Instance().PlayEffect_Button();
    // A tap on the current language only makes the sound, so nothing is reloaded.
    if (!IsCurrent()) m_onClickBtnCallback.RunOnce(m_languageType);
}

}  // namespace solvarra
