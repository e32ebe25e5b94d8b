#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/MessageManager.h"
#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

class BlackCat;
class Button;
class Image;
class QNMoveAnimation;
class QNScaleBounceAnimation;
class Shopkeeper;
class UISolvarraCustomerController;

/// The Solvarra market: its stalls, the black cat, the passers-by and the offer of the next stall.
///
/// A stall's `seq` is its place, from 0 to 3. Stalls can be opened in any order.
class UISolvarra : public Component, public IMessageable {
public:
    using OnFinishedDisappearCallback = Action;

    void Build(Node& root);

    /// Before each visit. The stalls stay hidden until the screen has slid in.
    void Init();
    /// When the tutorial ends: shows the places where stalls can open.
    void Init_Tutorial();
    void PlayAppearAnimation();
    /// For the walk out: the basket has been packed away, so the market takes no more taps until the next visit.
    void StopTrading();
    void PlayDisappearAnimation(OnFinishedDisappearCallback callback);
    /// Restocks for the next day.
    void ResetRestart();

    void OnMessage(eMessageType msgType, std::string_view msgValue) override;

    /// The layer in which the cat and its pets walk.
    Node& myCharacterPos() const { return *m_myCharacterPos; }
    /// Null if it has not been built.
    Shopkeeper* GetShopkeeper(int seq) const;
    /// What the add button offers: the black cat, then the first stall that is not open.
    static eUpgradeType GetTargetPurchaseShopkeeperUpgradeType();

private:
    void Awake() override;
    void OnDisable() override;

    void InitFronts();
    Shopkeeper* BuildShopkeeper(int seq);
    void ShowBlackCat();
    void OnFinishdAppearAnimation();
    void OnFinishedDisappearAnimation();
    void PlayPurchaseCompleteDialog(int seq) const;

    void RefreshBtnAdd();
    void OnClickPuchase() const;

    // An upgrade that is bought here flies to its place as a light, and shows when that lands.
    void FlyUpgradeTo(Vec2 target, Action onLanded);
    void PlayAddShopkeeperAnimation(int seq);
    void AddShopkeeperAnimaitonConfirm(int seq);
    void PlayShopkeeperEnableItemAnimation(int seq, int itemSeq, eUpgradeRewardType reward);
    void EnableShopkeeperItem(int seq, int itemSeq, eUpgradeRewardType reward);
    void PlayAppearBlackCatAnimation();
    void AppearBlackCat();
    void ExplainDrinksOnce();
    void ShowTutorialPopup_FirstDrink() const;

    QNMoveAnimation* m_UIMoveAni = nullptr;
    Node* m_myCharacterPos = nullptr;
    UISolvarraCustomerController* m_customerController = nullptr;
    /// The awning over the black cat's place.
    Image* m_frontBackgroundAD = nullptr;
    /// The stalls' awnings, by place.
    std::vector<Image*> m_frontBackgroundArr;
    Node* m_shopkeeperGroupRT = nullptr;
    /// Above the awnings.
    Node* m_bubbleLayer = nullptr;
    BlackCat* m_blackCat = nullptr;
    Button* m_btnAdd = nullptr;
    QNScaleBounceAnimation* m_btnAddScaleAni = nullptr;
    Node* m_leavingBlock = nullptr;

    OnFinishedDisappearCallback m_onFinishedDisappearCallback;
    /// In the order in which they were built.
    std::vector<Shopkeeper*> m_shopkeeperList;
};

}  // namespace solvarra
