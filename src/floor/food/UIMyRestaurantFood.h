#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Button;
class Image;
class QNBarAnimation;
class QNCanvasGroupAnimation;
class QNFadeBounceAnimation;
class QNScaleBounceAnimation;
class QNSparkleAnimation;
class QNSpriteAnimation;

/// The plate at one seat: the item as it is eaten away, then the tip and the request to be cleared.
class UIMyRestaurantFood : public Component {
public:
    enum class eStatusType { None, Empty, Eating, WaitingNextFood, CleanPlate, Waiting, Count };

    /// One item on its way to a guest.
    struct Serving {
        int seatSeq = 0;
        int customerIndex = 0;
        eFoodCategoryType courseType = eFoodCategoryType::Food;
        int orderFoodIndex = 0;
        eFoodGradeType foodGradeType = eFoodGradeType::Normal;
        float eatFoodTime = 0;
        /// Of the guest's whole order.
        int totalFoodCount = 0;
    };

    void Build(Node& root);
    void Init(const Serving& serving);
    /// The guest orders again, so the plate stays.
    void ChangeWaitingNextOrder();
    void ShowFoodTip();
    /// The cat has taken on the clearing.
    void PlayStandByCleanPlateAnimation();
    void SetEmpty() { m_statusType = eStatusType::Empty; }
    void FinishedCleanPlate() { SetEmpty(); }
    bool CheckCleanPlate() const { return m_statusType == eStatusType::CleanPlate; }
    /// Takes the tip if one lies there, and otherwise asks for the plate to be cleared.
    void OnClickCleanPlate();

private:
    void Awake() override;

    void PlayRareEffect();
    void HideRareEffect();
    void SetTappable(bool tappable);
    void OnFinishedFoodBarAnimation();
    void CollectTip();

    Button* m_btnCleanPlate = nullptr;
    Image* m_foodImg = nullptr;
    QNBarAnimation* m_foodBarAni = nullptr;
    Image* m_imageWhite = nullptr;
    QNFadeBounceAnimation* m_imageWhiteAni = nullptr;
    QNBarAnimation* m_imageWhiteBarAni = nullptr;
    QNSparkleAnimation* m_sparkleAni = nullptr;
    QNSpriteAnimation* m_tipAni = nullptr;
    Node* m_alertBoxGroup = nullptr;
    QNCanvasGroupAnimation* m_alertBoxGroupCanvasAni = nullptr;
    QNScaleBounceAnimation* m_alertBoxGroupScaleAni = nullptr;
    Button* m_btnAlertBoxGroup = nullptr;
    Image* m_alertBoxIcon = nullptr;
    QNScaleBounceAnimation* m_alertBoxIconStandByAni = nullptr;

    Serving m_serving;
    /// The gold that lies on the plate.
    int m_foodTip = 0;
    eStatusType m_statusType = eStatusType::None;
};

}  // namespace solvarra
