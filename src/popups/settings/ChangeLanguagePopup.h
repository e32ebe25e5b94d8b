#pragma once

#include "framework/TapToClosePopup.h"
#include "framework/kit/Pool.h"
#include "popups/settings/ChangeLanguagePopupItem.h"

namespace solvarra {

class QNMoveAnimation;

/// The list of languages. Choosing another one reloads the scene.
class ChangeLanguagePopup : public TapToClosePopup {
public:
    static constexpr float ITEM_WIDTH = 600;
    static constexpr float ITEM_HEIGHT = 125;
    /// The window is then as tall as the settings' beneath it, whose ribbon and hint would show through the dim.
    static constexpr float kListHeight = 1040;

    void Build(Node& root);
    void Show() override;

private:
    void RefreshInventory();
    void PlayMoveContentAnimation();
    void OnClickLanguageBtn(eLanguageType language);
    void OnFinisehdChangeLanguage();

    Node* m_content = nullptr;
    QNMoveAnimation* m_contentMoveAni = nullptr;
    Pool<ChangeLanguagePopupItem> m_itemList;
};

}  // namespace solvarra
