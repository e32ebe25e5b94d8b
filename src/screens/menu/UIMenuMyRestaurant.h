#pragma once

#include <array>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace solvarra {

class Badge;
class Button;
class QNCanvasGroupAnimation;
class UIMenuBtnAnimation;

/// The buttons of the restaurant's morning. The large ones lead through the day: market, kitchen, opening. The small
/// ones, from the second day on, open the quests, the rankings, the shop and the upgrades.
class UIMenuMyRestaurant : public Component {
public:
    using OnFinishedDisappearCallback = Action;
    using OnClickOpenRestaurantCallback = Action;

    void Build(Node& root);

    /// Offers what can be done next. The callback runs at most once, when the player confirms the opening.
    void Init(OnClickOpenRestaurantCallback callback);
    void PlayDisappearAnimation(OnFinishedDisappearCallback callback);

    void RefreshQuest();
    void RefreshShopIcon();
    void RefreshUpgradeIcon();

    // The tutorial reveals the large buttons one at a time.
    void Tutorial_ShowBtnSolvarra();
    void Tutorial_ShowBtnUICook();
    void Tutorial_ShowBtnOpenRestaurant();

private:
    void Awake() override;
    void LayOutLargeButtons();
    std::array<Button*, 4> SmallButtons() const { return {m_btnQuest, m_btnRanking, m_btnShopPopup, m_btnUpgrade}; }

    std::array<UIMenuBtnAnimation*, 3> LargeButtons() const {
        return {m_btnSolvarra, m_btnGoToUICook, m_btnOpenRestaurant};
    }

    void OnClickSolvarra();
    void OnClickCook();
    void OnClickOpenRestaurant();
    void OnClickOpenRestaurantConfirm() { m_onClickOpenRestaurantCallback.RunOnce(); }
    void OnClickBtnQuest();
    void OnClickRanking();
    void OnClickShopPopup();
    void OnClickUpgrade();

    QNCanvasGroupAnimation* m_canvasAni = nullptr;
    UIMenuBtnAnimation* m_btnSolvarra = nullptr;
    UIMenuBtnAnimation* m_btnGoToUICook = nullptr;
    UIMenuBtnAnimation* m_btnOpenRestaurant = nullptr;
    Button* m_btnQuest = nullptr;
    Button* m_btnRanking = nullptr;
    Button* m_btnShopPopup = nullptr;
    Button* m_btnUpgrade = nullptr;
    Badge* m_btnQuestGoldAni = nullptr;
    Badge* m_btnShopPopupGoldAni = nullptr;
    Badge* m_btnUpgradeIconAni = nullptr;

    OnClickOpenRestaurantCallback m_onClickOpenRestaurantCallback;
};

}  // namespace solvarra
