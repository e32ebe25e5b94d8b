/*
 * Runs the card of free gold through its two states, ready and waiting. Init reads the amount and
 * picks the state from the time left. A tap opens a waiting popup, and after a short timer Grant
 * books the gold, starts the wait, saves, shows a message and calls back to the shop. The amount
 * in m_nextCount is the same from the label to the coins that fly at the end.
 */
#include "popups/shop/ShopPopupItem.h"

#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"
#include "platform/Platform.h"
#include "popups/common/InformationPopup.h"
#include "popups/common/LoadingPopup.h"
#include "popups/common/RewardEffectPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kGiftBeforeFirstDay = 10;
constexpr Color kWaitingTint = Color::Rgb(240, 240, 240);

// Shows the information card with the given text and returns it, or null where it could not be
// shown, so callers that go on to use it have to check.
InformationPopup* Explain(std::string_view descKey) {
    auto* card = PopupManager::Instance().Show<InformationPopup>();
    if (card) card->Init("ShopPopupGold00", "Popup", Localize("ShopPopup_FreeGold"), Localize(descKey));
    return card;
}

}  // namespace

int ShopPopupItem::SecondsLeft() {
    // A wait of 14 minutes and 30 seconds gives 870.
    const TimeSpan left = GameManager::Instance().GetFreeGoldRemainTime();
    return left.Minutes() * 60 + left.Seconds();
}

void ShopPopupItem::Init() {
    const int best = GameManager::Instance().reportData().onlySalesAndTip();
    // Before any day has brought in money the best is 0, and the gift is 10 instead.
    m_nextCount = best > 0 ? best : kGiftBeforeFirstDay;
    if (SecondsLeft() > 0) {
        DisableFreeGold();
    } else {
        Init_FreeGold();
    }
}

void ShopPopupItem::Init_FreeGold() {
    constexpr float kSparklePause = 0.5F;
    m_name->SetText(GameManager::GetGoldAmount(m_nextCount));
    m_price->SetText(Localize("ShowAds"));
    m_box->SetSprite(ui::ButtonArt(ui::Tone::Yellow));
    m_box->SetColor(Color::White());
    m_img01->SetColor(Color::White());
    m_img02Ani->SetActive(true);
    m_img02Ani->PlaySpriteAnimation();
    m_sparkleAni->SetActive(true);
    m_sparkleAni->Init(kSparklePause, 0);
    m_sparkleAni->PlaySparkleAnimation();
}

void ShopPopupItem::DisableFreeGold() {
    // Written at once, so the label does not go on showing the amount until the countdown's next
    // pass.
    ShowTimeLeft(SecondsLeft());
    m_price->SetText(Localize("RemainTime"));
    m_box->SetSprite(ui::ButtonArt(ui::Tone::Grey));
    m_box->SetColor(kWaitingTint);
    m_img01->SetColor(kWaitingTint);
    m_img02Ani->SetActive(false);
    m_sparkleAni->SetActive(false);
}

void ShopPopupItem::ShowTimeLeft(int seconds) {
    // 65 seconds read 01:05.
    m_name->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

void ShopPopupItem::OnClickPurchase() {
    constexpr float kWaitSeconds = 0.1F;
    SoundManager::Instance().PlayEffect_Button();
    // The order matters: a tap during the wait stops at the first test and leaves the flag alone,
    // which would otherwise keep the shop from closing. When the gift is ready, the first tap sets
    // the flag, and a second finds it set and returns.
    if (SecondsLeft() > 0 || std::exchange(m_isGranting, true)) return;
    m_waiting = LoadingPopup::Open();
    QNTimerController::Instance().PlayTimerAnimation(kWaitSeconds, {this, &ShopPopupItem::OnClickPurchaseFreeGold});
}

void ShopPopupItem::OnClickPurchaseFreeGold() {
    StartRoutine(Grant());
}

Routine ShopPopupItem::Grant() {
    co_await NextFrame();
    m_waiting.Close();
    if (Platform::Instance().Kind() == PlatformKind::IPhone) {
        SoundManager::Instance().ResumeAutioListener_IOS();
        SoundManager::Instance().PlayBGM(eBGMType::Shop);
    }

    GameManager& game = GameManager::Instance();
    game.AddGold(m_nextCount);
    game.StartFreeGoldTime();
    // Saved after both changes, so that the stored game never has the gold without the wait that
    // follows it.
    game.SaveData_ToLocal();
    m_isGranting = false;

    // The coins wait for this card to close. Without a card they are left out, but the gold has
    // been added already.
    if (InformationPopup* card = Explain("ShopPopup_FreeGold_Complete")) {
        card->SetCloseCallback({this, &ShopPopupItem::PlayGoldEffectAnimation_FreeGold});
    }
    // Has to follow StartFreeGoldTime, as it shows the time left.
    DisableFreeGold();
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_RefreshGoldIcon);
    // The shop's countdown also reads the new wait, so it is told after that has begun.
    m_onFinishedPurchaseCallback();
}

void ShopPopupItem::PlayGoldEffectAnimation_FreeGold() {
    if (auto* coins = PopupManager::Instance().Show<RewardEffectPopup>()) coins->Init(eRewardType::Gold, m_nextCount);
}

void ShopPopupItem::OnClickInfo() {
    SoundManager::Instance().PlayEffect_Button();
    Explain("ShopPopup_FreeGold_Desc");
}

}  // namespace solvarra
