#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/MessageManager.h"
#include "framework/anim/PendingActions.h"
#include "framework/anim/WayPointData.h"
#include "state/GameTypes.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

/// The player's cat.
class MyCharacter : public Component, public IMessageable {
public:
    using OnFinishedMoveAnimationCallback = Action;
    using OnFinishedAppearAnimationCallback = Action;

    void Build(Node&) {}

    /// The layers that the cat walks in. Comes before the first `Init`.
    void SetParentPosition(Node& /*solvarra*/, Node& /*frontChair*/, Node& /*frontTable*/, Node& /*frontFood*/,
                           Node& /*frontCounter*/) {}
    void Init() {}
    void OpenRestaurant() {}
    void FinishDayTime() {}
    /// A new day: whatever work is left over is dropped, and the cat stands at home.
    void ResetRestart() {}

    void PlayAnimation_AppearFromTitle(OnFinishedAppearAnimationCallback callback) { callback(); }
    void PlayMoveAnimation_GoToSolvarra(OnFinishedMoveAnimationCallback callback) { callback(); }
    void PlayMoveAnimation_AppearSolvarra(OnFinishedAppearAnimationCallback callback) { callback(); }
    void PlayMoveAnimation_ExitSolvarra(OnFinishedMoveAnimationCallback callback) { callback(); }
    void PlayMoveAnimation_AppearFromSolvarra(OnFinishedAppearAnimationCallback callback) { callback(); }

    eMyCharacterStatusType statusType() const { return eMyCharacterStatusType::StandBy; }

    void OnMessage(eMessageType, std::string_view) override {}

private:
    void Awake() override { MessageManager::Instance().AttachListener(eMessageReceiver::MyCharacter, this); }
};

}  // namespace solvarra
