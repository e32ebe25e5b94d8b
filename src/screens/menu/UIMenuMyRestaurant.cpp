/*
 * Decides which of the restaurant's buttons are visible, where they stand and what a tap on them
 * does. Init must run each time the group is shown: it fades the canvas in, lays out the large
 * buttons from the progress held in GameManager, and re-enables what PlayDisappearAnimation
 * locked. Taps either send a message to GameMain, open a popup whose closing refreshes the
 * matching badge, or run the opening callback given to Init. While the tutorial is unfinished the
 * large buttons stay hidden until the Tutorial_ShowBtn methods reveal them, and some taps move the
 * tutorial to its next step.
 */
#include "screens/menu/UIMenuMyRestaurant.h"

#include "engine/widgets/Button.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/kit/Badge.h"
#include "popups/common/CommonPopup.h"
#include "popups/common/SelectPopup.h"
#include "popups/shop/ShopPopup.h"
#include "popups/social/RankingPopup.h"
#include "progression/quest/QuestPopup.h"
#include "progression/upgrade/UpgradePopup.h"
#include "screens/menu/MenuRules.h"
#include "screens/menu/UIMenuBtnAnimation.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.2F;
constexpr Vec2 kLowerPlace{0, -475};
constexpr Vec2 kUpperPlace{0, -310};

// Governs the badges as well as the small buttons, so a badge is never asked to show while its
// button is withheld.
bool AreSmallButtonsOffered() {
    const GameManager& game = GameManager::Instance();
    return game.dayCount() >= 2 && game.IsTutorialFinished();
}

// Food, drinks and desserts count alike: a single drink with no cooked food is enough to open.
bool HasSomethingToSell() {
    const GameManager& game = GameManager::Instance();
    return game.GetInventoryCount_Food() + game.GetDrinkListCount() + game.GetDessertListCount() > 0;
}

void Offer(UIMenuBtnAnimation& button) {
    button.SetActive(true);
    button.EnableClick();
    button.PlayAppearAnimation();
}

// Relies on LayOutLargeButtons having already given the button its place and click handler, since
// only visibility, clicking and animations are handled here.
void OfferInTutorial(UIMenuBtnAnimation& button) {
    Offer(button);
    button.PlayTutorialAnimation();
}

}  // namespace

void UIMenuMyRestaurant::Awake() {
    m_btnSolvarra->SetText(Localize("UIMenu_GoToSolvarra"));
    m_btnGoToUICook->SetText(Localize("UIMyRestaurant_Cook"));
    m_btnOpenRestaurant->SetText(Localize("UIMenu_OpenRestaurant"));
    m_btnQuest->SetOnClick({this, &UIMenuMyRestaurant::OnClickBtnQuest});
    m_btnRanking->SetOnClick({this, &UIMenuMyRestaurant::OnClickRanking});
    m_btnShopPopup->SetOnClick({this, &UIMenuMyRestaurant::OnClickShopPopup});
    m_btnUpgrade->SetOnClick({this, &UIMenuMyRestaurant::OnClickUpgrade});
}

void UIMenuMyRestaurant::Init(OnClickOpenRestaurantCallback callback) {
    m_onClickOpenRestaurantCallback = std::move(callback);
    // A fade-out that was cut short would otherwise call back at the end of this fade-in.
    m_canvasAni->SetOnFinishedAnimationCallback(nullptr);
    // The fade covers the whole group, while the large buttons also play their own appear
    // animations through Offer.
    m_canvasAni->PlayAppearAnimation(kFadeTime);
    LayOutLargeButtons();
    for (Button* button : SmallButtons()) {
        // Undoes the lock left by PlayDisappearAnimation; without it the small buttons would come
        // back visible but dead.
        button->SetInteractable(true);
        button->SetActive(AreSmallButtonsOffered());
    }
    RefreshQuest();
    RefreshShopIcon();
    RefreshUpgradeIcon();
}

// Offers the next step of the day. Before the market visit only the market button shows; after it
// the kitchen button takes its place. Once the kitchen has been visited too and there is something
// to sell, the opening button joins the kitchen button.
void UIMenuMyRestaurant::LayOutLargeButtons() {
    using enum UIMenuBtnAnimation::eButtonType;
    const GameManager& game = GameManager::Instance();
    const bool shopped = game.IsTutorialFinished() && game.restaurantData().checkAlreadyInvite_Solvarra();
    // Builds on shopped, so the opening is never offered without the market visit, even with stock
    // left over from before.
    const bool canOpen = shopped && game.restaurantData().checkAlreadyInvite_Cook() && HasSomethingToSell();

    // Clears what an earlier call offered, because the code below only ever turns buttons on.
    for (UIMenuBtnAnimation* button : LargeButtons()) button->SetActive(false);
    m_btnSolvarra->Init(Solvarra, kLowerPlace, {this, &UIMenuMyRestaurant::OnClickSolvarra});
    // The kitchen button moves up to -310 only when the opening button occupies -475; otherwise it
    // stands at -475 itself. The market button can share that lower place because it is never
    // offered together with the other two.
    m_btnGoToUICook->Init(Cook, canOpen ? kUpperPlace : kLowerPlace, {this, &UIMenuMyRestaurant::OnClickCook});
    m_btnOpenRestaurant->Init(OpenRestaurant, kLowerPlace, {this, &UIMenuMyRestaurant::OnClickOpenRestaurant});

    // All three buttons are initialised before this return, so the tutorial can reveal any of them
    // later with place and handler ready.
    if (!game.IsTutorialFinished()) return;
    if (canOpen) Offer(*m_btnOpenRestaurant);
    Offer(shopped ? *m_btnGoToUICook : *m_btnSolvarra);
}

// Locks every button for the length of the fade, so no tap can start a second action while the
// group is leaving. The callback replaces any earlier one and is dropped if Init runs before it
// fires.
void UIMenuMyRestaurant::PlayDisappearAnimation(OnFinishedDisappearCallback callback) {
    m_canvasAni->SetOnFinishedAnimationCallback(std::move(callback));
    m_canvasAni->PlayDisappearAnimation(kFadeTime);
    for (UIMenuBtnAnimation* button : LargeButtons()) {
        button->DisableClick();
        button->PlayDisappaerAnimation();
    }
    for (Button* button : SmallButtons()) button->SetInteractable(false);
}

void UIMenuMyRestaurant::RefreshQuest() {
    // A grade's reward waits here only when its day's report was never closed, as when the game ended there.
    const GameManager& game = GameManager::Instance();
    const bool waiting = game.CheckQuest_PossibleGetReward() || game.CheckRestaurantGrade_PossibleGetReward();
    m_btnQuestGoldAni->Show(AreSmallButtonsOffered() && waiting);
}

void UIMenuMyRestaurant::RefreshShopIcon() {
    m_btnShopPopupGoldAni->Show(AreSmallButtonsOffered() && IsFreeGoldReady());
}

void UIMenuMyRestaurant::RefreshUpgradeIcon() {
    m_btnUpgradeIconAni->Show(AreSmallButtonsOffered() && GameManager::Instance().CheckUpgradePossible());
}

void UIMenuMyRestaurant::Tutorial_ShowBtnSolvarra() {
    OfferInTutorial(*m_btnSolvarra);
}

void UIMenuMyRestaurant::Tutorial_ShowBtnUICook() {
    OfferInTutorial(*m_btnGoToUICook);
}

void UIMenuMyRestaurant::Tutorial_ShowBtnOpenRestaurant() {
    OfferInTutorial(*m_btnOpenRestaurant);
}

void UIMenuMyRestaurant::OnClickSolvarra() {
    SoundManager::Instance().PlayEffect_Button();
    GameManager& game = GameManager::Instance();
    // A repeated tap after the screen has already changed sends nothing and leaves the tutorial
    // step alone.
    if (game.currentUIType() == eUIType::Solvarra) return;
    if (game.tutorialType() == eTutorialType::GoToSolvarra) {
        // The step is advanced before the message goes out, so whoever handles the message already
        // sees PurchaseFoodMaterial.
        game.SetTutorialType(eTutorialType::PurchaseFoodMaterial);
        TutorialPopup::Disappear();
    }
    Send(eMessageReceiver::GameMain, eMessageType::OnClickSolvarra);
}

// Also serves as the cancel answer to the question in OnClickOpenRestaurant, so choosing to cook
// there follows the same path as tapping the kitchen button.
void UIMenuMyRestaurant::OnClickCook() {
    SoundManager::Instance().PlayEffect_Button();
    GameManager& game = GameManager::Instance();
    if (game.tutorialType() == eTutorialType::OnClickUICook) {
        game.SetTutorialType(eTutorialType::CookFood_InventoryClick);
        TutorialPopup::Appear();
    }
    Send(eMessageReceiver::GameMain, eMessageType::OnClickCook);
}

void UIMenuMyRestaurant::OnClickOpenRestaurant() {
    SoundManager::Instance().PlayEffect_Button();
    const GameManager& game = GameManager::Instance();
    if (game.currentUIType() != eUIType::MyRestaurant) return;

    // LayOutLargeButtons already requires stock, but the tutorial can reveal this button without
    // that check, so it is repeated here.
    if (!HasSomethingToSell()) {
        CommonPopup::Tell(Localize("Alert_NotExistFood"));
    } else if (game.GetFoodMaterialListCount() == 0 || !game.CheckIsPossibleAddFood()) {
        OnClickOpenRestaurantConfirm();
    } else if (auto* question = PopupManager::Instance().Show<SelectPopup>()) {
        const std::string dishes =
            Localize("Alert_NotMaxFoodCount_Count", Localize("Alert_NotMaxFoodCount_PossibleCook"),
                     game.GetInventoryCount_Food(), game.GetInventoryCapacity(eFoodCategoryType::Food));
        question->Init(Format("{0}\n{1}", Localize("Alert_NotMaxFoodCount"), dishes), Localize("UIMenu_OpenRestaurant"),
                       Localize("UIMyRestaurant_Cook"));
        // Only a confirmation runs the opening callback; if the popup could not be shown, nothing
        // happens and the player can tap again.
        question->SetOnClickConfirmCallback({this, &UIMenuMyRestaurant::OnClickOpenRestaurantConfirm});
        question->SetOnClickCancelCallback({this, &UIMenuMyRestaurant::OnClickCook});
    }
}

void UIMenuMyRestaurant::OnClickBtnQuest() {
    SoundManager::Instance().PlayEffect_Button();
    if (auto* quests = PopupManager::Instance().Show<QuestPopup>()) {
        // What happens in the popup may settle the waiting reward, so the badge is worked out
        // again on closing. The shop and upgrade popups do the same with theirs.
        quests->SetCloseCallback({this, &UIMenuMyRestaurant::RefreshQuest});
    }
}

void UIMenuMyRestaurant::OnClickRanking() {
    SoundManager::Instance().PlayEffect_Button();
    PopupManager::Instance().Show<RankingPopup>();
}

void UIMenuMyRestaurant::OnClickShopPopup() {
    SoundManager::Instance().PlayEffect_Button();
    if (auto* shop = PopupManager::Instance().Show<ShopPopup>()) {
        shop->Init(eShopItemType::SpecialType);
        shop->SetCloseCallback({this, &UIMenuMyRestaurant::RefreshShopIcon});
    }
}

void UIMenuMyRestaurant::OnClickUpgrade() {
    SoundManager::Instance().PlayEffect_Button();
    if (auto* upgrades = PopupManager::Instance().Show<UpgradePopup>()) {
        upgrades->Init(eUpgradeType::MyCharacter, eUpgradeType::None);
        upgrades->SetCloseCallback({this, &UIMenuMyRestaurant::RefreshUpgradeIcon});
    }
}

}  // namespace solvarra
