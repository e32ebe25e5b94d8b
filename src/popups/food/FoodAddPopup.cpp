/*
 * Launches a row of pooled dishes at short intervals and finishes when the last has landed. Init
 * prepares the hidden dishes and PlayFoodAddAnimation starts the ticks, so Init must come first.
 * Launches and arrivals are counted apart, because several dishes can be in the air at once.
 */
#include "popups/food/FoodAddPopup.h"

#include "engine/core/Format.h"
#include "engine/scene/Time.h"
#include "popups/food/FoodAddPopupItem.h"

namespace solvarra {

void FoodAddPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_checkBackKeyPassesOver = true;
}

void FoodAddPopup::Close() {
    LeaveTickList();
    PopupBase::Close();
}

void FoodAddPopup::Init(int foodIndex, int count, OnFinishedAllAnimationCallback callback) {
    m_onFinishedAllAnimationCallback = std::move(callback);
    // Forgets the callback of an earlier run, so a new one must be set after Init.
    m_onFinishedFoodAddCallback = nullptr;
    m_foodIndex = foodIndex;
    m_backgroundBlock->SetActive(false);
    m_itemList.ReturnAll();
    for (int seq = 0; seq < count; ++seq) {
        FoodAddPopupItem& dish = m_itemList.Take(*m_backgroundGroupRT, Format("FoodAddPopupItem{0:00}", seq));
        dish.SetActive(false);
        dish.Init(foodIndex);
    }
}

void FoodAddPopup::PlayFoodAddAnimation() {
    // With no dishes no arrival would ever end the run, so it finishes here.
    if (m_itemList.Count() == 0) {
        OnFinishedAllAnimation();
        return;
    }
    m_backgroundBlock->SetActive(true);
    m_time = 0;
    // Zero lets the first dish go on the first tick; later ones wait `PAUSE_TIME`.
    m_pauseTime = 0;
    m_itemSeq = 0;
    m_arrivedCount = 0;
    JoinTickList();
}

void FoodAddPopup::QN_OnUpdate() {
    m_time += Time::DeltaTime();
    if (m_time < m_pauseTime) return;
    m_time = 0;
    m_pauseTime = PAUSE_TIME;

    FoodAddPopupItem& dish = *m_itemList.Used()[static_cast<std::size_t>(m_itemSeq)];
    dish.SetActive(true);
    dish.PlayFoodAddAnimation({this, &FoodAddPopup::OnFinishedMoveAnimation});
    // Stops the ticks after the last launch, before the index could pass the end of the list.
    if (++m_itemSeq == m_itemList.Count()) LeaveTickList();
}

void FoodAddPopup::OnFinishedMoveAnimation() {
    // Runs once, so only the first arrival triggers it.
    m_onFinishedFoodAddCallback.RunOnce();
    if (++m_arrivedCount == m_itemList.Count()) OnFinishedAllAnimation();
}

void FoodAddPopup::OnFinishedAllAnimation() {
    m_itemList.ReturnAll();
    m_onFinishedAllAnimationCallback.RunOnce(m_foodIndex);
    Close();
}

}  // namespace solvarra
