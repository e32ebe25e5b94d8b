/*
 * Runs the market screen: it builds the opened stalls, slides the screen in and out, and reveals
 * each upgrade when its light lands. Init prepares a visit, PlayAppearAnimation slides the screen
 * in and switches the stalls on at the end, and PlayDisappearAnimation slides it out and reports
 * back. Purchases arrive through OnMessage, pass through FlyUpgradeTo, and finish in a landing
 * handler that updates the place and the add button. What is open is asked of GameManager each
 * time, while m_shopkeeperList keeps the built stalls for reuse.
 */
#include "screens/market/UISolvarra.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/kit/Kit.h"
#include "popups/effects/UseGoldEffectPopup.h"
#include "screens/market/BlackCat.h"
#include "screens/market/MarketOffers.h"
#include "screens/market/Shopkeeper.h"
#include "screens/market/UISolvarraCustomerController.h"
#include "screens/tutorial/TutorialPopup_FirstDrink.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr Vec2 kInPos{0, 0};
constexpr Vec2 kOutPos{1760, 0};
constexpr float kSlideTime = 0.2F;
constexpr float kEmptyFrontAlpha = 0.7F;
constexpr Vec2 kBlackCatLanding{205, -220};
constexpr float kExplanationDelay = 0.5F;

/// By place.
constexpr eUpgradeType kStallUpgrades[] = {eUpgradeType::Market_FoodMaterial, eUpgradeType::Market_Drink,
                                           eUpgradeType::Market_Dessert, eUpgradeType::Market_Special,
                                           eUpgradeType::Market_BlackCat};

bool IsBlackCatOpen() {
    // A seq of 0 or more means that the upgrade is owned, a negative one that it is not.
    return GameManager::Instance().GetUpgradeSeq(eUpgradeType::Market_BlackCat) >= 0;
}

// Owning the place is not enough: the cat also stays away until the tutorial is finished.
bool IsBlackCatHere() {
    return IsBlackCatOpen() && GameManager::Instance().IsTutorialFinished();
}

// The number of opened stalls does not tell which ones they are, so the list is searched: with
// places 0 and 2 open the count is 2, yet place 1 is closed.
bool IsStallOpen(int seq) {
    const GameManager& game = GameManager::Instance();
    for (int opened = 0; opened < game.GetShopKepperCount(); ++opened) {
        if (game.GetShopkeeperSeq(opened) == seq) return true;
    }
    return false;
}

// The cat's place comes first, then the lowest closed stall: with the cat, 0 and 2 open, the
// answer is 1. It is empty when everything is open.
std::optional<int> NextPlaceToOpen() {
    if (!IsBlackCatOpen()) return BlackCat::kSeq;
    for (int seq = 0; seq < ShopkeeperData::kStallCount; ++seq) {
        if (!IsStallOpen(seq)) return seq;
    }
    return std::nullopt;
}

void SetFront(Image& front, int seq, bool isOpen) {
    // Sprite names count from 1 with two digits, so a closed place 0 uses UISolvarraFront01_Empty.
    const std::string name = Format(isOpen ? "UISolvarraFront{0:00}" : "UISolvarraFront{0:00}_Empty", seq + 1);
    front.SetSprite(GameManager::Instance().GetSprite(name, "Background"));
    front.SetColor(Color::White(isOpen ? 1 : kEmptyFrontAlpha));
}

}  // namespace

void UISolvarra::Awake() {
    m_btnAdd->SetOnClick({this, &UISolvarra::OnClickPuchase});
    MessageManager::Instance().AttachListener(eMessageReceiver::UISolvarra, this);
}

void UISolvarra::OnDisable() {
    // Covers a screen that is switched off without the slide out, which would otherwise leave the
    // customer timers running.
    m_customerController->StopCustomerTimer();
}

void UISolvarra::Init() {
    // Lifts the block that StopTrading put up on the last visit.
    m_leavingBlock->SetActive(false);
    m_customerController->Init();
    InitFronts();

    // Stalls from earlier visits are hidden first, then the opened ones are set up again, still
    // hidden. OnFinishdAppearAnimation shows them after the slide.
    for (Shopkeeper* stall : m_shopkeeperList) stall->SetActive(false);
    const GameManager& game = GameManager::Instance();
    for (int opened = 0; opened < game.GetShopKepperCount(); ++opened) BuildShopkeeper(game.GetShopkeeperSeq(opened));

    m_blackCat->SetActive(false);
    if (IsBlackCatHere()) ShowBlackCat();
    // The add button also waits for the end of the slide.
    m_btnAdd->SetActive(false);
}

void UISolvarra::InitFronts() {
    const bool showsAll = GameManager::Instance().IsTutorialFinished();
    // The cat's awning starts out closed, and ShowBlackCat swaps it for the open one, so this has
    // to run before that call.
    SetFront(*m_frontBackgroundAD, BlackCat::kSeq, false);
    m_frontBackgroundAD->SetActive(showsAll);
    int seq = 0;
    for (Image* front : m_frontBackgroundArr) {
        SetFront(*front, seq, IsStallOpen(seq));
        // During the tutorial the first stall's awning stands alone.
        front->SetActive(showsAll || seq == 0);
        ++seq;
    }
}

void UISolvarra::Init_Tutorial() {
    m_frontBackgroundAD->SetActive(true);
    for (Image* front : m_frontBackgroundArr) front->SetActive(true);
}

/// Leaves it hidden.
Shopkeeper* UISolvarra::BuildShopkeeper(int seq) {
    // A seq without data builds nothing and gives null, so a caller that uses the result must
    // check it.
    if (!GameManager::Instance().GetShopkeeperData(seq)) return nullptr;
    // A stall built earlier is reused, so repeated visits do not stack a second one on the same
    // place. New or old, it goes through Init again.
    Shopkeeper* stall = GetShopkeeper(seq);
    if (!stall) {
        stall =
            &Instantiate<Shopkeeper>(*m_shopkeeperGroupRT, Format("Shopkeeper{0:00}", seq + 1), seq, *m_bubbleLayer);
        m_shopkeeperList.push_back(stall);
    }
    stall->SetActive(false);
    stall->Init();
    return stall;
}

Shopkeeper* UISolvarra::GetShopkeeper(int seq) const {
    // Searched by seat, not by index, because the list follows the order of building.
    const auto found = std::ranges::find(m_shopkeeperList, seq, &Shopkeeper::seatSeq);
    return found == m_shopkeeperList.end() ? nullptr : *found;
}

// Also called when the cat is already standing there, after a slot upgrade or a restock, to set it
// up afresh.
void UISolvarra::ShowBlackCat() {
    SetFront(*m_frontBackgroundAD, BlackCat::kSeq, true);
    m_blackCat->SetActive(true);
    m_blackCat->Init();
}

void UISolvarra::PlayAppearAnimation() {
    m_customerController->StartCustomerTimer();
    m_UIMoveAni->Init(kOutPos, kInPos, kSlideTime);
    m_UIMoveAni->PlayAnimation({this, &UISolvarra::OnFinishdAppearAnimation});
}

void UISolvarra::OnFinishdAppearAnimation() {
    for (Shopkeeper* stall : m_shopkeeperList) stall->SetActive(true);
    // During the tutorial the add button stays hidden, as Init left it.
    if (GameManager::Instance().IsTutorialFinished()) RefreshBtnAdd();
}

void UISolvarra::StopTrading() {
    m_leavingBlock->SetActive(true);
}

void UISolvarra::PlayDisappearAnimation(OnFinishedDisappearCallback callback) {
    m_onFinishedDisappearCallback = std::move(callback);
    m_customerController->StopCustomerTimer();
    m_btnAddScaleAni->StopAnimation();
    m_UIMoveAni->Init(kInPos, kOutPos, kSlideTime);
    m_UIMoveAni->PlayAnimation({this, &UISolvarra::OnFinishedDisappearAnimation});
}

void UISolvarra::OnFinishedDisappearAnimation() {
    // The stalls keep moving until the screen has slid out, and are stopped before the caller
    // hears that it is over.
    for (Shopkeeper* stall : m_shopkeeperList) stall->StopAnimation();
    m_onFinishedDisappearCallback.RunOnce();
}

void UISolvarra::ResetRestart() {
    // The data is renewed first, so that the stalls and the cat are refreshed with the new day's
    // stock already in place.
    GameManager::Instance().RefreshShopkeeperData();
    for (Shopkeeper* stall : m_shopkeeperList) stall->RefreshShopkeeperItem();
    m_customerController->Init();
    if (IsBlackCatHere()) ShowBlackCat();
}

// Handles the market's messages. A value that cannot be read as the expected numbers is dropped
// without any effect.
void UISolvarra::OnMessage(eMessageType msgType, std::string_view msgValue) {
    switch (msgType) {
        case eMessageType::UISolvarra_AddShopkeeperAnimaion:
            if (const auto seq = ReadField(msgValue)) PlayAddShopkeeperAnimation(*seq);
            break;
        case eMessageType::UISolvarra_ShopkeeperEnableItem:
            // The three numbers are the stall, its slot and the kind of reward, in that order.
            if (const auto fields = ReadFields<int, 3>(msgValue)) {
                const auto [seq, itemSeq, reward] = *fields;
                PlayShopkeeperEnableItemAnimation(seq, itemSeq, static_cast<eUpgradeRewardType>(reward));
            }
            break;
        case eMessageType::UISolvarra_PlayPurchaseCompleteDialog:
            if (const auto seq = ReadField(msgValue)) PlayPurchaseCompleteDialog(*seq);
            break;
        case eMessageType::UISolvarra_LackOfFoodMaterialAlertBox: m_blackCat->PlayLackOfFoodMaterialDialog(); break;
        case eMessageType::UISolvarra_AppearBlackCat: PlayAppearBlackCatAnimation(); break;
        default: break;
    }
}

void UISolvarra::PlayPurchaseCompleteDialog(int seq) const {
    if (Shopkeeper* stall = GetShopkeeper(seq)) {
        stall->PlayPurchaseCompleteDialog();
    } else {
        Log::Warning("UISolvarra:: UISolvarra_PlayPurchaseCompleteDialog - shopkeeper is null.");
    }
}

void UISolvarra::RefreshBtnAdd() {
    const std::optional<int> place = NextPlaceToOpen();
    // The test of place comes first, so the code below that reads it runs only when it holds a
    // value.
    const bool offers = place && GameManager::Instance().GetShopKepperCount() < ShopkeeperData::kStallCount;
    m_btnAdd->SetActive(offers);
    if (!offers) return;
    m_btnAdd->GetNode().SetLocalPosition(GameManager::GetShopkeeperPosition(*place));
    m_btnAddScaleAni->PlayAnimation();
}

eUpgradeType UISolvarra::GetTargetPurchaseShopkeeperUpgradeType() {
    const std::optional<int> place = NextPlaceToOpen();
    // The table is indexed by place, so its order must follow the stall numbers, with the cat's
    // entry at BlackCat::kSeq. With nothing left to open the answer is None.
    return place ? kStallUpgrades[*place] : eUpgradeType::None;
}

void UISolvarra::OnClickPuchase() const {
    SoundManager::Instance().PlayEffect_Button();
    // The target is worked out at the tap, from what is open at that moment.
    OfferMarketUpgrade(GetTargetPurchaseShopkeeperUpgradeType());
}

void UISolvarra::FlyUpgradeTo(Vec2 target, Action onLanded) {
    // Hidden during the flight, so that the next place cannot be bought before this one shows. The
    // landing handlers bring the button back through RefreshBtnAdd.
    m_btnAdd->SetActive(false);
    if (auto* light = PopupManager::Instance().Show<UseGoldEffectPopup>()) {
        light->PlayUseGoldEffectAnimation({}, target, {this, [onLanded](int) { onLanded(); }});
    } else {
        // Without the popup there is no light to wait for, so the upgrade lands at once and still
        // shows.
        onLanded();
    }
}

void UISolvarra::PlayAddShopkeeperAnimation(int seq) {
    FlyUpgradeTo(GameManager::GetShopkeeperPosition(seq), {this, [this, seq] { AddShopkeeperAnimaitonConfirm(seq); }});
}

void UISolvarra::AddShopkeeperAnimaitonConfirm(int seq) {
    // Done before the stall is built, so the button returns even when there is no data for the
    // stall.
    RefreshBtnAdd();
    Shopkeeper* stall = BuildShopkeeper(seq);
    if (!stall) {
        Log::Warning("UISolvarra:: AddShopkeeperAnimaitonConfirm - shopData is null. shopkeeperSeq : {0}", seq);
        return;
    }
    // BuildShopkeeper leaves the stall hidden, and the slide that would reveal it is already over.
    stall->SetActive(true);
    if (GameManager::ConvertShopkeeperSeqToShopkeeperType(seq) == eShopkeeperType::Drink) ExplainDrinksOnce();
}

void UISolvarra::PlayShopkeeperEnableItemAnimation(int seq, int itemSeq, eUpgradeRewardType reward) {
    FlyUpgradeTo(GameManager::GetShopkeeperItemPosition(seq, itemSeq),
                 {this, [this, seq, itemSeq, reward] { EnableShopkeeperItem(seq, itemSeq, reward); }});
}

void UISolvarra::EnableShopkeeperItem(int seq, int itemSeq, eUpgradeRewardType reward) {
    if (seq == BlackCat::kSeq) {
        // The cat has no slot to enable by number here, so its whole place is set up again.
        ShowBlackCat();
        if (reward == eUpgradeRewardType::IncreaseSlotOfDrink) ExplainDrinksOnce();
    } else if (Shopkeeper* stall = GetShopkeeper(seq)) {
        stall->EnableShopkeeperItem(itemSeq);
        // The slot after the new one becomes the next on offer: enabling slot 1 calls this with 2.
        stall->EnableNextItemAdd(itemSeq + 1);
    } else {
        Log::Warning("UISolvarra:: EnableShopkeeperItem - shopkeeper is null.");
        return;
    }
    RefreshBtnAdd();
}

void UISolvarra::PlayAppearBlackCatAnimation() {
    FlyUpgradeTo(kBlackCatLanding, {this, &UISolvarra::AppearBlackCat});
}

void UISolvarra::AppearBlackCat() {
    RefreshBtnAdd();
    ShowBlackCat();
}

void UISolvarra::ExplainDrinksOnce() {
    GameManager& game = GameManager::Instance();
    if (game.checkTutorial_FirstDrink()) return;
    // Marked before the delay, so a second drink upgrade within that half second does not bring
    // the popup up twice.
    game.SetCheckTutorial_FirstDrink();
    QNTimerController::Instance().PlayTimerAnimation(kExplanationDelay,
                                                     {this, &UISolvarra::ShowTutorialPopup_FirstDrink});
}

void UISolvarra::ShowTutorialPopup_FirstDrink() const {
    PopupManager::Instance().Show<TutorialPopup_FirstDrink>();
}

}  // namespace solvarra
