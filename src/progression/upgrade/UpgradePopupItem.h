#pragma once

#include "engine/scene/Component.h"
#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

class Badge;
class Button;
class Image;
class Label;
class QNFadeBounceAnimation;
class QNScaleBounceAnimation;
class QNSparkleAnimation;
class UpgradeData;

/// One upgrade in the list, at the level that the next purchase would buy.
class UpgradePopupItem : public Component {
public:
    using OnClickItemPurchaseCallback = Callback<UpgradePopupItem&>;

    void Build(Node& root, eUpgradeType itemType, OnClickItemPurchaseCallback callback);

    /// Shows the next level or, under the finished cover, the last.
    void Init();
    void RefreshDialogBox();
    void PlayHighLightAnimation();

    eUpgradeType itemType() const { return m_itemType; }
    int price() const { return m_price; }
    bool IsFinished() const;

private:
    void OnClickPurchase();
    void RefreshPicture(const UpgradeData& data);

    QNScaleBounceAnimation* m_scaleAni = nullptr;
    Image* m_img = nullptr;
    Label* m_name = nullptr;
    QNSparkleAnimation* m_sparkleAni = nullptr;
    Label* m_descText = nullptr;
    Label* m_priceText = nullptr;
    /// Shows while the player's gold covers the price.
    Badge* m_dialogBoxAni = nullptr;
    Button* m_btnPurchase = nullptr;
    QNFadeBounceAnimation* m_hightLightAni = nullptr;
    Node* m_completeGroup = nullptr;

    eUpgradeType m_itemType = eUpgradeType::None;
    int m_price = 0;
    OnClickItemPurchaseCallback m_OnClickItemPurchaseCallback;
};

}  // namespace solvarra
