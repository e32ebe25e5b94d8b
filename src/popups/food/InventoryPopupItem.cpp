/*
 * Remembers which unit a box shows and, on a tap, opens the card that suits its category. The same
 * tap can also move the cooking tutorial one step on.
 */
#include "popups/food/InventoryPopupItem.h"

#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "popups/food/FoodFinishedPopup.h"
#include "popups/food/ItemInformationPopup.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {

void InventoryPopupItem::Init(int seq, eFoodCategoryType categoryType, eFoodItemType type, eFoodGradeType gradeType) {
    m_categoryType = categoryType;
    m_type = type;
    m_gradeType = gradeType;
    InitItem(seq, categoryType, ToInt(type), gradeType);
}

template <class Card>
void InventoryPopupItem::ShowCard() const {
    // The card is shown first and filled afterwards; if no popup comes back, the tap has no
    // further effect here.
    if (auto* card = PopupManager::Instance().Show<Card>()) card->Init(m_categoryType, m_type, m_gradeType);
}

void InventoryPopupItem::OnClickBtn() {
    if (m_itemType == eItemType::StandbyAdd) {
        // Leaves before the tutorial check below, so the plus cannot advance the tutorial.
        OnClickAdd();
        return;
    }
    if (m_itemType == eItemType::Item) {
        SoundManager::Instance().PlayEffect(eSoundEffectType::ItemClick);
        if (m_categoryType == eFoodCategoryType::FoodMaterial) {
            ShowCard<ItemInformationPopup>();
        } else {
            ShowCard<FoodFinishedPopup>();
        }
    }
    GameManager& game = GameManager::Instance();
    // Empty boxes get here too, so during this step a tap on a free place also counts.
    if (game.tutorialType() == eTutorialType::CookFood_InventoryClick) {
        game.SetTutorialType(eTutorialType::CookFood_StartCooking);
        TutorialPopup::Appear();
    }
}

}  // namespace solvarra
