#pragma once

#include <array>

#include "framework/TapToClosePopup.h"
#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

class BadgedTab;
class QNCanvasGroupAnimation;
class QNSpriteAnimation;
class QNStarEffectAnimation;
class QNTweenAnimation;
class UpgradePopupGroup;
class UpgradePopupItem;

/// Sells the upgrades of the cat, the restaurant and the market, on a tab each.
class UpgradePopup : public TapToClosePopup {
public:
    void Build(Node& root);
    void Show() override;

    /// Opens that tab, and points the highlighted upgrade out if it is on it.
    void Init(eUpgradeType menuType, eUpgradeType highlightType);

private:
    struct Page {
        eUpgradeType menuType{};
        Color selectedColor;
        BadgedTab* tab = nullptr;
        UpgradePopupGroup* group = nullptr;
    };

    void BuildStamp(Node& panel);

    void OpenTab(eUpgradeType menuType, eUpgradeType highlightType);
    void RefreshBtnAdd();
    UpgradePopupGroup& GroupOf(eUpgradeType type) const;
    void PlayHighLightAnimation_RestaurantSeat();
    /// While locked, neither taps nor the back key reach the popup.
    void SetLocked(bool locked);

    // The purchase, step by step.
    void OnClickItemPurchase(UpgradePopupItem& item);
    void PlayStamp();
    void OnFinishedCompleteIconAni();
    void OnFinisehdAnimation();
    void FollowUp();
    void OnFinishedRewardPopup();
    void OnFinishedRewardPopup_RefreshGroup();
    void DisableCompleteGroup();

    std::array<Page, 3> m_pages;
    QNCanvasGroupAnimation* m_completeGroupAni = nullptr;
    QNTweenAnimation* m_completeIconAni = nullptr;
    Label* m_completeText = nullptr;
    QNTweenAnimation* m_completeTextAni = nullptr;
    QNStarEffectAnimation* m_starEffectAni = nullptr;
    QNSpriteAnimation* m_effectAni = nullptr;
    Node* m_touchBlock = nullptr;

    eUpgradeType m_menuType = eUpgradeType::None;
    /// The row whose purchase is being shown.
    UpgradePopupItem* m_tempItem = nullptr;
};

}  // namespace solvarra
