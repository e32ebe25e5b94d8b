/*
 * Runs the cooking screen: a click on a pantry item moves one unit to a countertop slot, a click
 * on the slot sends one back, and the cook button turns what lies there into dishes.
 * m_emptySeqList hands out the free slots and must stay in step with the countertop, so
 * ResetCountertop renews both together. OnClickCook only checks and shows the result;
 * OnFinishedCook, its callback, takes the ingredients from the stock, adds the dishes and saves.
 * The same handlers move the tutorial along when it stands at one of their steps.
 */
#include "screens/cook/UICook.h"

#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNRotationTweenAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Badge.h"
#include "popups/common/CommonPopup.h"
#include "popups/effects/UseGoldEffectPopup.h"
#include "popups/food/CookEffectPopup.h"
#include "popups/food/FoodAddPopup.h"
#include "popups/food/FoodListPopup.h"
#include "popups/food/InventoryPopup.h"
#include "popups/food/StockUpgrades.h"
#include "popups/records/RecipeBookPopup.h"
#include "screens/cook/UICookCountertop.h"
#include "screens/cook/UICookCountertopItem.h"
#include "screens/cook/UICookInventoryAdd.h"
#include "screens/cook/UICookInventoryItem.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr Vec2 kOutPos{0, 2000};
constexpr Vec2 kInPos{};
constexpr float kSlideSeconds = 0.2F;
constexpr Vec2 kTakeBackDrop{0, -100};
constexpr Vec2 kNewSlotPos{130, 390};
/// How many dishes the first day's lesson asks for.
constexpr int kTutorialDishCount = 2;

bool IsBeforeFirstDish() {
    return GameManager::Instance().tutorialType() <= eTutorialType::CookFood_Result;
}

/// Moves the tutorial on if it stands at `from`, and tells whether it did.
bool AdvanceTutorial(eTutorialType from, eTutorialType to) {
    GameManager& game = GameManager::Instance();
    if (game.tutorialType() != from) return false;
    game.SetTutorialType(to);
    return true;
}

}  // namespace

void UICook::Awake() {
    m_btnCook->SetOnClick({this, &UICook::OnClickCook});
    m_btnClose->SetOnClick({this, &UICook::OnClickClose});
    m_btnRecipeBook->SetOnClick({this, &UICook::OnClickRecipeBook});
    m_btnInventory->SetOnClick({this, &UICook::OnClickInventoryList});
    m_btnFood->SetOnClick({this, &UICook::OnClickFoodList});
    MessageManager::Instance().AttachListener(eMessageReceiver::UICook, this);
}

void UICook::OnMessage(eMessageType msgType, std::string_view msgValue) {
    switch (msgType) {
        case eMessageType::UICook_OnClickCountertopItem:
            // The slot is followed by its ingredient and grade, which it can be asked for too.
            if (const auto fields = ReadFields<int, 3>(msgValue)) OnClickCountertopItem(fields->front());
            break;
        case eMessageType::UICook_AddCountertop: PlayPlayAddCountertop(); break;
        case eMessageType::UICook_RefreshFoodCount: RefreshCurrentFoodCount(); break;
        default: break;
    }
}

void UICook::Init() {
    m_inventoryAdd->SetActive(false);
    m_inventoryAdd->Init();
    RefreshInventoryList();
    ResetCountertop();
    // During the cooking lesson these buttons are hidden; OnFinishedCook brings back the food and
    // close buttons as dishes are made.
    for (Button* button : {m_btnClose, m_btnRecipeBook, m_btnInventory, m_btnFood}) {
        button->SetActive(!IsBeforeFirstDish());
    }
    // Called directly, not through RefreshCurrentFoodCount, so the button does not bounce when the
    // screen opens.
    ShowFoodCount();
    RefreshBtnRecipeBook();
}

void UICook::PlayAppearAnimation() {
    m_UIMoveAni->Init(kOutPos, kInPos, kSlideSeconds);
    m_UIMoveAni->PlayAnimation();
    for (QNRotationTweenAnimation* decoration : m_swingingDecorations) decoration->PlayAnimation();
    for (QNSpriteAnimation* decoration : m_steamingDecorations) decoration->PlaySpriteAnimation();
    RefreshInventoryList();
}

void UICook::PlayDisappearAnimation(OnFinishedDisappearCallback callback) {
    m_UIMoveAni->Init(kInPos, kOutPos, kSlideSeconds);
    m_UIMoveAni->PlayAnimation(std::move(callback));
    for (QNRotationTweenAnimation* decoration : m_swingingDecorations) decoration->StopAnimation();
    for (QNSpriteAnimation* decoration : m_steamingDecorations) decoration->StopSpriteAnimation();
}

// ---- The countertop

void UICook::ResetCountertop() {
    m_countertop->Refresh();
    m_countertop->RefreshResultFood();
    // The queue must name the same slots that Refresh has just unlocked: with a counterTopCount of
    // 3 it becomes 0, 1, 2.
    m_emptySeqList.clear();
    for (int seq = 0; seq < GameManager::Instance().counterTopCount(); ++seq) m_emptySeqList.push_back(seq);
}

// An ingredient already on the countertop goes to its own slot, or is refused if the grade
// differs, so that one ingredient does not take two slots. Otherwise the front of the queue is
// taken: with 1 and 2 waiting, a new ingredient gets 1, and its next unit finds 1 again through
// the loop. The number leaves the queue here, so the caller has to fill that slot.
int UICook::GetCountertopEmptySeq(eFoodItemType type, eFoodGradeType gradeType) {
    int seq = 0;
    for (const UICookCountertopItem* slot : m_countertop->Slots()) {
        if (slot->foodItemType() == type) return slot->foodGradeType() == gradeType ? seq : -1;
        ++seq;
    }
    if (m_emptySeqList.empty()) return -1;
    seq = m_emptySeqList.front();
    m_emptySeqList.pop_front();
    return seq;
}

void UICook::OnClickInventoryItem(int inventorySeq, eFoodItemType type, eFoodGradeType gradeType) {
    // A refusal arrives as -1, for which GetCountertopItem gives null. Leaving before MinusCount
    // keeps the unit in the pantry.
    UICookCountertopItem* slot = m_countertop->GetCountertopItem(GetCountertopEmptySeq(type, gradeType));
    if (!slot) return;
    GetInventoryItem(inventorySeq).MinusCount();
    slot->AddItem(type, gradeType);
    m_countertop->RefreshResultFood();
    SoundManager::Instance().PlayEffect(eSoundEffectType::ItemInventoryDown);

    // The count is tested first because AdvanceTutorial changes the step when it matches. One unit
    // in the slot leaves the lesson at CookFood_InventoryClick; the second moves it to
    // CookFood_StartCooking.
    if (slot->currentCount() >= kTutorialDishCount &&
        AdvanceTutorial(eTutorialType::CookFood_InventoryClick, eTutorialType::CookFood_StartCooking)) {
        TutorialPopup::Appear();
    } else if (inventorySeq == 0 && GameManager::Instance().tutorialType() == eTutorialType::CookFood_InventoryClick) {
        // The cell that the finger points at is empty now, and the next one is not.
        TutorialPopup::ShiftFinger({INVENTORY_ITEM_WIDTH, 0});
    }
}

void UICook::OnClickCountertopItem(int countertopSeq) {
    UICookCountertopItem* slot = m_countertop->GetCountertopItem(countertopSeq);
    if (!slot || slot->IsEmpty()) return;
    const eFoodItemType type = slot->foodItemType();
    UICookInventoryItem* cell = GetInventoryItem_Empty(type);
    // The cell is looked for before the slot gives anything up, so if none is found the unit stays
    // on the countertop.
    if (!cell) {
        Log::Warning("UICook:: OnClickCountertopItem - inventoryItem is null.");
        return;
    }
    cell->AddCount();
    // An emptied slot joins the back of the queue. If slot 2 is waiting and slot 0 is emptied, the
    // order is 2, 0, and the next new ingredient goes to 2.
    if (slot->MinusItem() == 0) m_emptySeqList.push_back(countertopSeq);
    m_countertop->RefreshResultFood();
    SoundManager::Instance().PlayEffect(eSoundEffectType::ItemInventoryUp);

    const Vec2 from = slot->GetNode().LocalPosition() + m_countertop->GetNode().LocalPosition();
    m_inventoryAdd->SetActive(true);
    m_inventoryAdd->PlayAddAnimation(from, from + kTakeBackDrop, type);
}

void UICook::PlayPlayAddCountertop() {
    if (auto* light = PopupManager::Instance().Show<UseGoldEffectPopup>()) {
        light->PlayUseGoldEffectAnimation({}, kNewSlotPos, {this, &UICook::OnFinishedAddCountertop});
    }
}

void UICook::OnFinishedAddCountertop(int /*value*/) {
    // The count already includes the new slot, so a count of 4 means slot 3.
    const int seq = GameManager::Instance().counterTopCount() - 1;
    // If the countertop was reset while the light flew, the slot is open already, and may be in use.
    if (const UICookCountertopItem* slot = m_countertop->GetCountertopItem(seq); slot && slot->isEnable()) return;
    // Queued twice, the same slot could be handed to two different ingredients, which is why the
    // check above comes first.
    m_emptySeqList.push_back(seq);
    m_countertop->AddCounterTop();
}

// ---- Cooking

void UICook::OnClickCook() {
    SoundManager::Instance().PlayEffect_Button();
    if (!m_countertop->CheckReady_CountertopCount()) {
        CommonPopup::Tell(Localize("UICook_LackOfMaterials"));
        return;
    }
    if (!m_countertop->CheckEquals_CountertopCount()) {
        CommonPopup::Tell(Localize("UICook_LackOfMaterialsEquals"));
        return;
    }
    const GameManager& game = GameManager::Instance();
    // With no room at all, the player hears of it before the recipe is looked up. The second check
    // needs the number of dishes, which is worked out only after that.
    if (!game.CheckIsPossibleAddFood()) {
        ShowCapacityAlert();
        return;
    }
    const auto recipe = m_countertop->FindRecipe();
    if (!recipe) return;
    // The slots in use hold equal counts by now, so nothing is left over: two slots of 3 give 3
    // dishes.
    const int count = m_countertop->GetMaximumNumberOfFood();
    if (!game.CheckIsPossibleAddFood(count)) {
        ShowCapacityAlert();
        return;
    }

    auto* result = PopupManager::Instance().Show<CookEffectPopup>();
    if (!result) return;
    const eFoodGradeType grade = m_countertop->GetResultFoodGradeType();
    const bool known = game.CheckExistRecipeBook(static_cast<eFoodItemType>(recipe->index()), grade);
    result->Init(recipe->index(), count, recipe->GetPrice(grade), grade, known, {this, &UICook::OnFinishedCook});
    if (AdvanceTutorial(eTutorialType::CookFood_StartCooking, eTutorialType::CookFood_Result)) {
        TutorialPopup::AppearOnTop();
    }
}

void UICook::ShowCapacityAlert() {
    // At the highest capacity the alert stands alone. Below it, closing the alert leads on to the
    // upgrade for food storage.
    const bool atMost = GameManager::Instance().CheckInventoryCapacityMax(eFoodCategoryType::Food);
    CommonPopup* alert = CommonPopup::Tell(Localize(atMost ? "Alert_LackOfInventoryMAX" : "Alert_LackOfInventory"));
    if (alert && !atMost) alert->SetCloseCallback({this, &UICook::ShowUpgradePopup});
}

void UICook::ShowUpgradePopup() {
    ShowRestaurantUpgrade(eUpgradeType::Restaurant_FoodInventory);
}

void UICook::OnFinishedCook(int foodIndex, int resultCount, eFoodGradeType foodGradeType) {
    GameManager& game = GameManager::Instance();
    // Each dish uses one unit from each slot in use, so two slots of 3 make 3 dishes and lose 3
    // units each. The slots must still be filled here, as they tell what to remove;
    // ResetCountertop may only follow later.
    for (const UICookCountertopItem* slot : m_countertop->Slots()) {
        if (!slot->IsEmpty()) game.RemoveFoodMaterial(slot->foodItemType(), slot->foodGradeType(), resultCount);
    }
    for (int i = 0; i < resultCount; ++i) game.AddFood(eFoodCategoryType::Food, foodGradeType, foodIndex);
    RefreshCurrentInventoryCount();
    // Comes after both the removal and the adding, so that this save holds the whole exchange.
    game.SaveData_ToLocal();

    if (auto* flight = PopupManager::Instance().Show<FoodAddPopup>()) {
        flight->Init(foodIndex, resultCount, {this, &UICook::OnFinishedPlayFoodAddAnimation});
        flight->SetOnFinishedFoodAddCallback({this, &UICook::RefreshCurrentFoodCount});
        flight->PlayFoodAddAnimation();
    }
    ResetCountertop();
    RefreshInventoryList();
    RefreshBtnRecipeBook();

    if (!IsBeforeFirstDish()) return;
    m_btnFood->SetActive(true);
    // A single dish in stock brings back just the food button. With two, the lesson moves to
    // CloseUICook and the close button returns; the recipe book and inventory buttons wait for a
    // later Init.
    if (game.GetInventoryCount_Food() >= kTutorialDishCount) {
        game.SetTutorialType(eTutorialType::CloseUICook);
        m_btnClose->SetActive(true);
    }
}

void UICook::OnFinishedPlayFoodAddAnimation(int /*foodIndex*/) {
    // The tutorial returns only when the dishes have finished flying, and at any other step
    // nothing happens.
    if (GameManager::Instance().tutorialType() == eTutorialType::CloseUICook) TutorialPopup::Appear();
}

// ---- The bottom bar

void UICook::OnClickClose() {
    SoundManager::Instance().PlayEffect_Button();
    if (AdvanceTutorial(eTutorialType::CloseUICook, eTutorialType::OpenRestaurant)) TutorialPopup::Disappear();
    Send(eMessageReceiver::GameMain, eMessageType::OnClickReturnRestaurant);
}

void UICook::OnClickRecipeBook() {
    SoundManager::Instance().PlayEffect_Button();
    if (auto* popup = PopupManager::Instance().Show<RecipeBookPopup>()) {
        // The badge shows whether a reward is waiting, which may have changed while the book was
        // open.
        popup->SetCloseCallback({this, &UICook::RefreshBtnRecipeBook});
    }
}

void UICook::OnClickFoodList() {
    SoundManager::Instance().PlayEffect_Button();
    if (auto* popup = PopupManager::Instance().Show<FoodListPopup>()) {
        popup->SetCloseCallback({this, &UICook::RefreshCurrentFoodCount});
    }
}

void UICook::OnClickInventoryList() {
    SoundManager::Instance().PlayEffect_Button();
    if (auto* popup = PopupManager::Instance().Show<InventoryPopup>()) {
        popup->Init(eFoodCategoryType::FoodMaterial);
        popup->SetCloseCallback({this, &UICook::RefreshCurrentInventoryCount});
    }
}

void UICook::ShowFoodCount() {
    const GameManager& game = GameManager::Instance();
    m_btnFoodCount->SetText(
        Format("{0:n0}/{1:n0}", game.GetInventoryCount_Food(), game.GetInventoryCapacity(eFoodCategoryType::Food)));
}

void UICook::RefreshCurrentFoodCount() {
    m_btnFoodScaleAni->PlayAnimation();
    ShowFoodCount();
}

void UICook::RefreshCurrentInventoryCount() {
    m_btnInventoryScaleAni->PlayAnimation();
    // Room can be bought from the inventory popup too.
    RefreshAddInventoryItem();
}

void UICook::RefreshBtnRecipeBook() {
    m_btnRecipeBookGold->Show(GameManager::Instance().CheckRecipeBookRewardExist());
}

}  // namespace solvarra
