/*
 * Shows, hides and places the kitchen shelves, wall fillers and bought decorations, and runs the
 * cooking and sink animations. GameManager's furniture count drives the decorations: pieces are
 * numbered from 0, so `count - 1` is the newest and `count` the next to buy. The code here only
 * reads that count, so it must already be raised when EnableNextFurniture is called. Each of the
 * two animations starts on request and is ended by a timer callback.
 */
#include "floor/furniture/UIMyRestaurantFurnitureGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "floor/furniture/UIMyRestaurantFurniture.h"
#include "framework/QNTimerController.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr float kMatY = 75;
constexpr float kPanTossTime = 0.5F;
constexpr float kSinkFrameTime = 0.1F;
/// From these counts on, a decoration hangs where the left and the right filler did.
constexpr int kLeftPaintingCount = 9;
constexpr int kRightPaintingCount = 10;

}  // namespace

// A full reset: with a count of 3, pieces 0 to 2 show and 3 to 9 hide. The sink and the fire stay
// off until their animations are played.
void UIMyRestaurantFurnitureGroup::RefreshFurniture() {
    RefreshFurnitureBasic();
    const int count = GameManager::Instance().furnitureCount();
    for (int seq = 0; UIMyRestaurantFurniture * piece : m_furnitureArr) piece->SetActive(seq++ < count);
    m_sinkAni->SetActive(false);
    m_sinkEffectAni->SetActive(false);
    m_fireAni->SetActive(false);
}

void UIMyRestaurantFurnitureGroup::RefreshFurnitureBasic() {
    const GameManager& game = GameManager::Instance();
    const bool hasDrinks = game.checkTutorial_DrinkFurniture();
    const bool hasDesserts = game.checkTutorial_DessertFurniture();
    m_furnitureBasicArr[0]->SetActive(hasDrinks);
    m_furnitureBasicArr[1]->SetActive(hasDesserts);

    const bool expanded = game.expensionCount() > 0;
    const auto [left, right] = m_furnitureSubArr;
    const int fillerX = expanded ? 190 : 70;
    left->GetNode().SetLocalPosition({-fillerX, 0});
    right->GetNode().SetLocalPosition({fillerX, 0});
    // Before the expansion each filler appears together with its shelf. Afterwards it stays until
    // the decoration for its place is bought: at a count of 9 the left one is gone and the right
    // one still hangs, at 10 both are gone.
    left->SetActive(expanded ? game.furnitureCount() < kLeftPaintingCount : hasDrinks);
    right->SetActive(expanded ? game.furnitureCount() < kRightPaintingCount : hasDesserts);

    // The expansion refreshes nothing but this, and the mats must follow the doors.
    RefreshFurniturePosition();
}

void UIMyRestaurantFurnitureGroup::EnableNextFurniture() {
    // In the expanded room the ninth and the tenth purchase each replace a filler, so the fillers
    // must be refreshed along with the new piece.
    RefreshFurnitureBasic();
    const int seq = GameManager::Instance().furnitureCount() - 1;
    // A count of 0 gives -1 here, which finds no piece and ends in the warning.
    if (UIMyRestaurantFurniture* piece = GetFurniture(seq)) {
        piece->SetActive(true);
    } else {
        Log::Warning("UIMyRestaurant:: EnableNextFurniture - Furniture is null. count : {0}", seq);
    }
}

void UIMyRestaurantFurnitureGroup::RefreshFurniturePosition() {
    const GameManager& game = GameManager::Instance();
    const float entranceX = game.GetEnterRestaurantPosition().x;
    // Pieces 0 and 1 mirror each other about x 0: an entrance at x 120 puts them at 120 and -120.
    m_furnitureArr[0]->GetNode().SetLocalPosition({entranceX, kMatY});
    m_furnitureArr[1]->GetNode().SetLocalPosition({-entranceX, kMatY});
    m_furnitureArr[2]->GetNode().SetLocalPosition({game.expensionCount() > 0 ? -35 : -55, 100});
}

UIMyRestaurantFurniture* UIMyRestaurantFurnitureGroup::GetFurniture(int seq) const {
    return seq >= 0 && seq < kDecorationCount ? m_furnitureArr[static_cast<std::size_t>(seq)] : nullptr;
}

Vec2 UIMyRestaurantFurnitureGroup::GetLastFurniturePosition() const {
    return GetFurniturePosition(GameManager::Instance().furnitureCount() - 1, "GetLastFurniturePosition");
}

// Once all ten are bought this asks for piece 10, which does not exist, so it logs a warning and
// returns the origin.
Vec2 UIMyRestaurantFurnitureGroup::GetNextFurniturePosition() const {
    return GetFurniturePosition(GameManager::Instance().furnitureCount(), "GetNextFurniturePosition");
}

Vec2 UIMyRestaurantFurnitureGroup::GetFurniturePosition(int seq, std::string_view operation) const {
    if (const UIMyRestaurantFurniture* piece = GetFurniture(seq)) return piece->GetNode().LocalPosition();
    Log::Warning("UIMyRestaurant:: {0} - Furniture is null. count : {1}", operation, seq);
    return {};
}

void UIMyRestaurantFurnitureGroup::PlayCookAnimation(float durationTime) {
    m_cookTweenAni->PlayMoveAnimation(kPanDown, kPanUp, kPanTossTime, 0, true);
    m_fireAni->SetActive(true);
    m_fireAni->PlayAnimation();
    QNTimerController::Instance().PlayTimerAnimation(durationTime,
                                                     {this, &UIMyRestaurantFurnitureGroup::StopCookAnimation});
}

// OnDisable calls this too, so it must also work when nothing is cooking. The pan is put back down
// because the stop can catch it in mid-toss.
void UIMyRestaurantFurnitureGroup::StopCookAnimation() {
    m_cookTweenAni->StopAnimation();
    m_cookTweenAni->GetNode().SetAnchoredPosition(kPanDown);
    m_fireAni->StopAnimation();
    m_fireAni->SetActive(false);
}

void UIMyRestaurantFurnitureGroup::PlaySinkAnimation(float durationTime) {
    m_sinkAni->SetActive(true);
    m_sinkAni->Init(kSinkFrameTime, 0, true, true, kSinkFrameTime);
    m_sinkAni->PlaySpriteAnimation();
    m_sinkFadeAni->PlayAppearAnimation();
    m_sinkEffectAni->SetActive(true);
    m_sinkEffectAni->PlaySpriteAnimation();
    QNTimerController::Instance().PlayTimerAnimation(durationTime,
                                                     {this, &UIMyRestaurantFurnitureGroup::OnFinishedSinkAnimation});
}

void UIMyRestaurantFurnitureGroup::OnFinishedSinkAnimation() {
    m_sinkAni->StopSpriteAnimation();
    m_sinkFadeAni->PlayDisappearAnimation();
    // Only the effect is switched off here. The sink itself stays active for its fade-out, until
    // the next RefreshFurniture.
    m_sinkEffectAni->SetActive(false);
}

}  // namespace solvarra
