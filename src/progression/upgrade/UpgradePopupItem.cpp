/*
 * Shows one upgrade and reacts to its button. Init reads the player's progress from GameManager,
 * fills the card and keeps the price in m_price, which the affordable mark, the list's sorting and
 * the purchase use afterwards. A tap either passes the row to the popup's callback or, when gold
 * is short, opens the shop.
 */
#include "progression/upgrade/UpgradePopupItem.h"

#include "engine/core/Format.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/kit/Badge.h"
#include "framework/kit/Kit.h"
#include "popups/shop/ShopPopup.h"
#include "state/GameManager.h"

namespace solvarra {

bool UpgradePopupItem::IsFinished() const {
    const GameManager& game = GameManager::Instance();
    return game.CheckFinishedUpgrade(m_itemType, game.GetUpgradeNextSeq(m_itemType));
}

void UpgradePopupItem::Init() {
    constexpr float kSparklePause = 0.5F;
    const GameManager& game = GameManager::Instance();
    const bool finished = IsFinished();
    // Once the upgrade is finished, the next seq has no level to sell, so the one before it is
    // shown: with a next seq of 6, the card shows 5.
    const UpgradeData* data =
        game.GetUpgradeXMLData(m_itemType, game.GetUpgradeNextSeq(m_itemType) - (finished ? 1 : 0));
    if (!data) return;

    m_price = data->itemPrice();
    // A pulse that was cut short could have left the card enlarged.
    m_scaleAni->GetNode().SetScale(1);
    RefreshPicture(*data);
    m_name->SetText(data->GetNameLevel());
    m_descText->SetText(data->GetDesc());
    // A price of zero is shown as a word instead of a number.
    m_priceText->SetText(m_price > 0 ? Format("{0:n0}", m_price) : Localize("Free"));

    const bool rare =
        m_itemType == eUpgradeType::Market_Special || data->rewardType() == eUpgradeRewardType::UpgradePercent;
    m_sparkleAni->SetActive(rare);
    if (rare) {
        m_sparkleAni->Init(kSparklePause, 0);
        m_sparkleAni->PlaySparkleAnimation();
    }

    m_hightLightAni->SetActive(false);
    m_completeGroup->SetActive(finished);
    // The mark compares the gold with m_price, so it is refreshed after the price is set.
    RefreshDialogBox();
}

void UpgradePopupItem::RefreshPicture(const UpgradeData& data) {
    const auto show = [this](std::string_view art, Vec2 size) {
        m_img->SetSprite(ui::Art(art));
        m_img->GetNode().SetSize(size);
    };
    // These rewards have art of their own, two of them sharing one picture. The rest take a
    // picture named after the upgrade type, so a new type needs art under that name.
    switch (data.rewardType()) {
        case eUpgradeRewardType::Chair: return show("Deco_Table/Deco_Chair01", {150, 150});
        case eUpgradeRewardType::WaitingLine: return show("Common/WaitingLine_Entrance", {168, 84});
        case eUpgradeRewardType::Expension:
        case eUpgradeRewardType::CounterTopSlotUp: return show("Popup/UpgradePopup_AddButton", {130, 130});
        default: return show(Format("Popup/UpgradePopup_{0}", m_itemType), {156, 156});
    }
}

void UpgradePopupItem::RefreshDialogBox() {
    m_dialogBoxAni->Show(!IsFinished() && GameManager::Instance().gold() >= m_price);
}

void UpgradePopupItem::PlayHighLightAnimation() {
    m_scaleAni->PlayAnimation();
    m_hightLightAni->SetActive(true);
    m_hightLightAni->PlayAnimation(
        {this, [] { SoundManager::Instance().PlayEffect(eSoundEffectType::CustomerClick); }});
}

void UpgradePopupItem::OnClickPurchase() {
    if (IsFinished()) return;
    SoundManager::Instance().PlayEffect_Button();
    // Gold equal to the price is enough. This is where gold is checked, as neither the popup's
    // handler nor Buy compares it again.
    if (GameManager::Instance().gold() >= m_price) {
        m_OnClickItemPurchaseCallback(*this);
    } else if (auto* shop = PopupManager::Instance().Show<ShopPopup>()) {
        shop->Init(eShopItemType::Gold);
    }
}

}  // namespace solvarra
