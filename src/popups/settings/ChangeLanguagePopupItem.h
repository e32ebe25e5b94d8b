/*
 * Declares the row that offers one language: Build makes its button, Init fills it, and a tap
 * reports its language.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "framework/LocalizeManager.h"

namespace solvarra {

class Image;
class Label;

/// One language's row, with its name in the current language.
class ChangeLanguagePopupItem : public Component {
public:
    using OnClickBtnCallback = Callback<eLanguageType>;

    void Build(Node& root);
    void Init(int seq, eLanguageType language, OnClickBtnCallback callback);

private:
    // Compared anew at each call, so a tap is judged by the language in use then, not at Init.
    bool IsCurrent() const { return m_languageType == LocalizeManager::Instance().currLanguage(); }
    void OnClickBtn();

    Image* m_boxImg = nullptr;
    Label* m_text = nullptr;
    OnClickBtnCallback m_onClickBtnCallback;
    eLanguageType m_languageType = eLanguageType::English;
};

}  // namespace solvarra
