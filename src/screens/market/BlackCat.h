#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "screens/market/GoodsPicture.h"

namespace solvarra {

class BlackCatDataItem;
class Button;
class Label;
class QNSpriteAnimation;
class StallBubble;

/// The stall at which nothing costs anything: a few gifts once a day, and onions for a player who has run out of
/// everything.
class BlackCat : public Component {
public:
    /// Its place at the market.
    static constexpr int kSeq = 4;

    void Build(Node& root, Node& bubbleLayer);
    /// Lays out today's gifts.
    void Init();

    /// The onion scene. It also plays while the stall is hidden, so that nobody is stuck before buying it.
    void PlayLackOfFoodMaterialDialog();

private:
    /// Today's, in the order of the slots. One that is missing is null, and logged on behalf of `operation`.
    static std::vector<const BlackCatDataItem*> Gifts(std::string_view operation);
    static bool IsGiftTaken();
    static void TellGiftIsTaken();

    void Awake() override;
    void RefreshOffer();
    void OnClickCharacter() const;
    void OnClickBtnItems();
    void OnClickAdd() const;
    /// Tells the player if there is none.
    bool CheckRoomForGifts();
    Routine OnFinishedShowADConfirm();
    void ShowAddItemAnimation() const;

    void ShowShopkeeperMessagePopup();
    void OnCloseShopkeeperMessagePopup();
    void PlayAddFoodMaterialAnimation(int count) const;

    QNSpriteAnimation* m_characterAni = nullptr;
    Button* m_btnCharacter = nullptr;
    StallBubble* m_bubble = nullptr;
    Button* m_btnItems = nullptr;
    std::vector<BlackCatItem*> m_itemList;
    Image* m_showAdsPlate = nullptr;
    Label* m_showAdsText = nullptr;
    Button* m_btnAdd = nullptr;
};

}  // namespace solvarra
