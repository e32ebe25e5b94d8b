/*
 * Runs the upgrade window and plays out a purchase as a chain of callbacks. A tap in a row is
 * first checked for obstacles, then the upgrade is bought and the stamp is played; after its icon
 * and text, FollowUp either closes the popup or goes on to an optional card. The chain ends by
 * refreshing the row, unlocking the popup and sorting the list again. m_tempItem carries the row
 * from step to step, and the lock keeps a second purchase from replacing it meanwhile.
 */
#include "progression/upgrade/UpgradePopup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNStarEffectAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/BadgedTab.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Theme.h"
#include "popups/common/CommonPopup.h"
#include "popups/common/RewardPopup.h"
#include "progression/Flourish.h"
#include "progression/upgrade/UpgradePopupGroup.h"
#include "progression/upgrade/UpgradePurchase.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kLockSeconds = 0.5F;
constexpr float kStampFadeSeconds = 0.2F;
constexpr float kTypingSeconds = 0.3F;
/// Later levels of an upgrade need no introduction.
constexpr int kLastLevelWithCard = 2;

}  // namespace

void UpgradePopup::Show() {
    TapToClosePopup::Show();
    DisableCompleteGroup();
    m_starEffectAni->Init();
    m_effectAni->SetActive(false);
    // Taps are blocked for the first half second, so that a tap left over from the previous screen
    // buys nothing.
    m_touchBlock->SetActive(true);
    After(kLockSeconds, {this, [this] { m_touchBlock->SetActive(false); }});
}

void UpgradePopup::Init(eUpgradeType menuType, eUpgradeType highlightType) {
    // Clearing the current tab makes OpenTab do its full work even if the same tab was open last
    // time. A type without a page opens no tab, and just the badges are refreshed.
    m_menuType = eUpgradeType::None;
    if (std::ranges::count(m_pages, menuType, &Page::menuType) > 0) OpenTab(menuType, highlightType);
    RefreshBtnAdd();
}

void UpgradePopup::OpenTab(eUpgradeType menuType, eUpgradeType highlightType) {
    SoundManager::Instance().PlayEffect_Button();
    // The exchange stores the new tab and compares the old one, so a tap on the open tab makes its
    // sound and leaves the list where it was scrolled.
    if (std::exchange(m_menuType, menuType) == menuType) return;
    for (const Page& page : m_pages) {
        const bool selected = page.menuType == menuType;
        page.tab->Select(selected, selected ? page.selectedColor : ui::kIdleTabLabel);
        page.group->SetActive(selected);
    }
    GroupOf(menuType).Init(highlightType);
}

void UpgradePopup::RefreshBtnAdd() {
    for (const Page& page : m_pages) page.tab->ShowBadge(GameManager::Instance().CheckUpgradePossible(page.menuType));
}

// The type may be an upgrade or a group, but it must belong to one of the pages, because the
// search result is used without a test for the end.
UpgradePopupGroup& UpgradePopup::GroupOf(eUpgradeType type) const {
    return *std::ranges::find(m_pages, UpgradeGroupOf(type), &Page::menuType)->group;
}

void UpgradePopup::PlayHighLightAnimation_RestaurantSeat() {
    GroupOf(eUpgradeType::Restaurant).RefreshHighLight(eUpgradeType::Restaurant_Seat);
}

void UpgradePopup::SetLocked(bool locked) {
    m_touchBlock->SetActive(locked);
    m_checkOnFinishedAppear = !locked;
    if (locked) {
        DisableBtnClick();
    } else {
        EnableBtnClick();
    }
}

void UpgradePopup::OnClickItemPurchase(UpgradePopupItem& item) {
    // An obstacle is a text key, and an empty one means that the purchase may go ahead. The check
    // comes before any gold is spent.
    if (const std::string_view obstacle = UpgradePurchase::Obstacle(item.itemType()); !obstacle.empty()) {
        if (CommonPopup* alert = CommonPopup::Tell(Localize(obstacle))) {
            alert->SetCloseCallback({this, &UpgradePopup::PlayHighLightAnimation_RestaurantSeat});
        }
        return;
    }
    SoundManager::Instance().PlayEffect(eSoundEffectType::Twinkle);
    // The later steps read this row, so it is set before the chain starts.
    m_tempItem = &item;
    UpgradePurchase::Buy(item.itemType(), item.price());
    UpgradePurchase::TellRoom(item.itemType());
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_RefreshGold);
    Flourish::Thump();
    PlayStamp();
}

void UpgradePopup::PlayStamp() {
    SetLocked(true);
    m_completeGroupAni->SetActive(true);
    m_completeGroupAni->GetNode().SetScreenPosition(m_tempItem->GetNode().ScreenPosition());
    // The last purchase left DisableCompleteGroup as the callback of its fade-out. If it stayed,
    // the stamp would be hidden as soon as it had faded in.
    m_completeGroupAni->SetOnFinishedAnimationCallback(nullptr);
    m_completeGroupAni->PlayAppearAnimation(kStampFadeSeconds);
    m_completeText->SetActive(false);
    m_starEffectAni->Init();
    Flourish::Pop(*m_completeIconAni);
    m_completeIconAni->SetOnFinishedCallback({this, &UpgradePopup::OnFinishedCompleteIconAni});
}

void UpgradePopup::OnFinishedCompleteIconAni() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Title_CatMeow);
    m_completeText->SetActive(true);
    m_completeTextAni->PlayTextAnimation(Localize("UIMenu_UpgradeComplete"), kTypingSeconds);
    m_completeTextAni->SetOnFinishedCallback({this, &UpgradePopup::OnFinisehdAnimation});
    m_starEffectAni->PlayStarEffectAnimation();
    ui::PlayBurst(*m_effectAni);
}

void UpgradePopup::OnFinisehdAnimation() {
    const bool korean = LocalizeManager::Instance().currLanguage() == eLanguageType::Korean;
    After(korean ? 0.5F : 0.8F, {this, &UpgradePopup::FollowUp});
}

void UpgradePopup::FollowUp() {
    const UpgradeData& bought = *GameManager::Instance().GetUpgradeXMLData(m_tempItem->itemType());
    // When a screen has something to show for the upgrade, the popup closes to give it room, and
    // neither the card nor the row's refresh follows.
    if (UpgradePurchase::TellScreens(bought)) return Close();

    // Levels 1 and 2 get a card and level 3 does not. If there is no card, or it could not be
    // shown, the chain goes straight on, as it would otherwise wait for a close that never comes.
    auto* card = bought.level() <= kLastLevelWithCard ? PopupManager::Instance().Show<RewardPopup>() : nullptr;
    if (!card) return OnFinishedRewardPopup();
    card->Init(bought.GetName(), bought.GetDesc(), bought.GetSpriteName(), bought.GetGroupSpriteName(),
               eRewardType::None, 1);
    card->SetCloseCallback({this, &UpgradePopup::OnFinishedRewardPopup});
}

void UpgradePopup::OnFinishedRewardPopup() {
    m_completeGroupAni->PlayDisappearAnimation(kStampFadeSeconds);
    m_completeGroupAni->SetOnFinishedAnimationCallback({this, &UpgradePopup::DisableCompleteGroup});
    RefreshBtnAdd();

    // Init moves the row on to its next level and price, which the sorting in RefreshItemList
    // depends on.
    m_tempItem->Init();
    // A finished row moves to its new place at once. Any other is highlighted first and stays put
    // for half a second, so that the player can follow it.
    if (m_tempItem->IsFinished()) return OnFinishedRewardPopup_RefreshGroup();
    m_tempItem->PlayHighLightAnimation();
    After(kLockSeconds, {this, &UpgradePopup::OnFinishedRewardPopup_RefreshGroup});
}

void UpgradePopup::OnFinishedRewardPopup_RefreshGroup() {
    SetLocked(false);
    GroupOf(m_menuType).RefreshItemList();
}

void UpgradePopup::DisableCompleteGroup() {
    m_completeGroupAni->SetActive(false);
}

}  // namespace solvarra
