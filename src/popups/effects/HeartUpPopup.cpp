/*
 * Lets hearts rise over an item, their number set by its grade. Init places the group and starts a
 * routine that launches the hearts one by one, and each then repeats by itself through RiseAgain
 * until HideHearts stops it.
 */
#include "popups/effects/HeartUpPopup.h"

#include "engine/core/Format.h"
#include "framework/PopupTemplate.h"
#include "platform/Random.h"

namespace solvarra {

namespace {

const PopupTemplate<HeartUpPopup> kTemplate;

constexpr float kRiseHeight = 50;
constexpr float kStagger = 0.1F;

// Must not exceed the size of m_itemArr, which the routine indexes unchecked; grades other than
// these two get no hearts.
std::size_t HeartCount(eFoodGradeType grade) {
    return grade == eFoodGradeType::SuperRare ? 10 : grade == eFoodGradeType::Rare ? 5 : 0;
}

}  // namespace

void HeartUpPopupItem::PlayHeartUpAnimation() {
    Rise({Random::Float(-25, 25), Random::Float(0, 20)}, kRiseHeight, 0);
}

void HeartUpPopup::Build(Node& root) {
    m_groupRT = &root.AddChild("Hearts");
    for (int seq = 0; HeartUpPopupItem * &item : m_itemArr) {
        item = &Instantiate<HeartUpPopupItem>(*m_groupRT, Format("Heart{0:00}", seq++), "Icon/IconHeart01");
    }
}

void HeartUpPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_checkBackKeyPassesOver = true;
}

void HeartUpPopup::Close() {
    HideHearts();
    PopupBase::Close();
}

void HeartUpPopup::Init(Vec2 position, eFoodGradeType grade) {
    m_groupRT->SetLocalPosition(position);
    // Has to come before the new routine, as it stops all routines.
    HideHearts();
    StartRoutine(StartHearUpAnimation(grade));
}

void HeartUpPopup::HideHearts() {
    // Otherwise a routine still launching hearts would switch hidden ones on again.
    StopAllRoutines();
    for (HeartUpPopupItem* item : m_itemArr) {
        item->StopHeartUpAnimation();
        item->SetActive(false);
    }
}

Routine HeartUpPopup::StartHearUpAnimation(eFoodGradeType grade) {
    for (std::size_t seq = 0; seq < HeartCount(grade); ++seq) {
        m_itemArr[seq]->SetActive(true);
        m_itemArr[seq]->PlayHeartUpAnimation();
        co_await Seconds(kStagger);
    }
}

}  // namespace solvarra
