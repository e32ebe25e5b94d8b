#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/MessageManager.h"

namespace solvarra {

/// Keeps a pet for each of the player's chickens, and passes every move of the cat on to them.
class PetController : public Component, public IMessageable {
public:
    void Build(Node&) {}

    void Init() {}
    void SetParentPosition(Node& /*title*/, Node& /*solvarra*/, Node& /*backCustomer*/, Node& /*frontChair*/,
                           Node& /*frontTable*/, Node& /*frontFood*/, Node& /*frontCounter*/) {}
    void PlayAnimation_AppearFromTitle() {}
    void OpenRestaurant() {}
    void ResetRestart() {}

    void OnMessage(eMessageType, std::string_view) override {}

private:
    void Awake() override { MessageManager::Instance().AttachListener(eMessageReceiver::PetController, this); }
};

}  // namespace solvarra
