#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/MessageManager.h"
#include "framework/kit/Pool.h"

namespace solvarra {

class MyCharacterPet;

/// Keeps a pet for each of the player's chickens, and passes every move of the cat on to them.
class PetController : public Component, public IMessageable {
public:
    /// It shows nothing of its own: the pets walk in the screens' layers.
    void Build(Node&) {}

    /// Makes the pets anew. They stay hidden until the cat first walks out.
    void Init();
    /// The layers that the pets walk in. Follows `Init`.
    void SetParentPosition(Node& title, Node& solvarra, Node& backCustomer, Node& frontChair, Node& frontTable,
                           Node& frontFood, Node& frontCounter);
    void PlayAnimation_AppearFromTitle();
    /// The pets take no taps while there is work to tap on.
    void OpenRestaurant();
    /// A new day: the pets stand at home and take taps again.
    void ResetRestart();

    void OnMessage(eMessageType msgType, std::string_view msgValue) override;

private:
    void Awake() override;

    Pool<MyCharacterPet> m_pets;
};

}  // namespace solvarra
