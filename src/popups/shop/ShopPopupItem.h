#pragma once

#include "engine/scene/Component.h"
#include "framework/PopupBase.h"

namespace solvarra {

class Button;
class Image;
class Label;
class QNSparkleAnimation;
class QNSpriteAnimation;

/// The shop's card: free gold, as much as the best day took, once every fifteen minutes.
class ShopPopupItem : public Component {
public:
    using OnFinishedPurchaseCallback = Action;

    /// The whole seconds until the gift is ready, not counting hours; 0 or less when it is.
    static int SecondsLeft();

    void Build(Node& root, OnFinishedPurchaseCallback callback);

    /// Reads the amount and the wait anew.
    void Init();
    void ShowTimeLeft(int seconds);
    /// From the tap to the grant, which is what starts the wait.
    bool IsGranting() const { return m_isGranting; }

private:
    void Init_FreeGold();
    void DisableFreeGold();
    void OnClickPurchase();
    void OnClickPurchaseFreeGold();
    Routine Grant();
    void PlayGoldEffectAnimation_FreeGold();
    void OnClickInfo();

    Image* m_box = nullptr;
    Image* m_img01 = nullptr;
    QNSpriteAnimation* m_img02Ani = nullptr;
    Label* m_name = nullptr;
    Label* m_price = nullptr;
    QNSparkleAnimation* m_sparkleAni = nullptr;

    OnFinishedPurchaseCallback m_onFinishedPurchaseCallback;
    int m_nextCount = 0;
    bool m_isGranting = false;
    PopupShowing m_waiting;
};

}  // namespace solvarra
