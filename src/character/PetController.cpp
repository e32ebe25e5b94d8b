/*
 * Turns the cat's messages into moves of the pets. A message arrives at OnMessage, goes to Relay
 * once for each pet in use, has its text read back into ints where it carries values, and ends in
 * a call on that pet. The pets come from a pool that Init fills by the chicken count, so Init has
 * to run before the calls that loop over them. The fields are read by position, which makes their
 * order a contract with the senders.
 */
#include "character/PetController.h"

#include "character/MyCharacterPet.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

/// Relays a move whose message has a seat or stall and the cat's position.
void RelayPlace(MyCharacterPet& pet, void (MyCharacterPet::*play)(int, Vec2), std::string_view msgValue) {
    // x and y come as separate ints and are joined into one position. If the text cannot be read
    // as three ints, the pet gets no call.
    if (const auto fields = ReadFields<int, 3>(msgValue)) {
        const auto [seq, x, y] = *fields;
        (pet.*play)(seq, {x, y});
    }
}

void Relay(MyCharacterPet& pet, eMessageType msgType, std::string_view msgValue) {
    using enum eMessageType;
    switch (msgType) {
        case PetController_GoOutMyHome:
            // Init leaves the pets hidden, so they are shown before they walk out.
            pet.SetActive(true);
            pet.GoOutMyHome();
            break;
        case PetController_DisappearFromMyHome: pet.DisappearFromMyHome(); break;
        case PetController_AppearFromTitle: pet.PlayAppearFromTitle(); break;
        case PetController_GoToSolvarra: pet.PlayGoToSolvarra(); break;
        case PetController_AppearSolvarra: pet.PlayAppearSolvarra(); break;
        case PetController_GoToShopkeeper:
            if (const auto fields = ReadFields<int, 6>(msgValue)) {
                // Both stalls come first, then both items: 0, 3, 2, 1 leads from stall 0, item 2
                // to stall 3, item 1.
                const auto [prevShop, shop, prevItem, item, x, y] = *fields;
                pet.PlayGoToShopkeeper({prevShop, shop, prevItem, item}, {x, y});
            }
            break;
        case PetController_ExitSolvarra: RelayPlace(pet, &MyCharacterPet::PlayExitSolvarra, msgValue); break;
        case PetController_AppearFromSolvarra: pet.PlayAppearFromSolvarra(); break;
        case PetController_GoToCountertop:
            if (const auto category = ReadField(msgValue))
                pet.PlayGoToCountertop(static_cast<eFoodCategoryType>(*category));
            break;
        case PetController_GoToServeFood: RelayPlace(pet, &MyCharacterPet::PlayGoToServeFood, msgValue); break;
        case PetController_FinishServeFood: RelayPlace(pet, &MyCharacterPet::PlayFinishServeFood, msgValue); break;
        case PetController_GoToCleanSeat:
            if (const auto fields = ReadFields<int, 5>(msgValue)) {
                const auto [prevSeat, seat, x, y, prevStatus] = *fields;
                pet.PlayGoToCleanSeat(prevSeat, seat, {x, y}, static_cast<eMyCharacterStatusType>(prevStatus));
            }
            break;
        case PetController_GoToSink: RelayPlace(pet, &MyCharacterPet::PlayGoToSink, msgValue); break;
        case PetController_FinishSink: pet.PlayFinishSink(); break;
        case PetController_GoToPayment:
            if (const auto fields = ReadFields<int, 4>(msgValue)) {
                const auto [seat, x, y, prevStatus] = *fields;
                pet.PlayGoToPayment(seat, {x, y}, static_cast<eMyCharacterStatusType>(prevStatus));
            }
            break;
        case PetController_OnFinishedPayment: pet.PlayOnFinishedPayment(); break;
        default: break;
    }
}

}  // namespace

void PetController::Awake() {
    MessageManager::Instance().AttachListener(eMessageReceiver::PetController, this);
}

void PetController::Init() {
    // Pets of an earlier Init go back first, or a second call would add to them instead of
    // replacing them. Names count from 1: seq 0 becomes MyCharacterPet01.
    m_pets.ReturnAll();
    for (int seq = 0; seq < GameManager::Instance().GetChickenCount(); ++seq) {
        MyCharacterPet& pet = m_pets.Take(GetNode(), Format("MyCharacterPet{0:00}", seq + 1));
        pet.SetActive(false);
        pet.Init();
    }
}

void PetController::SetParentPosition(Node& title, Node& solvarra, Node& backCustomer, Node& frontChair,
                                      Node& frontTable, Node& frontFood, Node& frontCounter) {
    // Reaches just the pets that Init has taken, so it is needed again after each Init.
    for (MyCharacterPet* pet : m_pets.Used()) {
        pet->SetParentPosition({&title, &solvarra, &backCustomer, &frontChair, &frontTable, &frontFood, &frontCounter});
    }
}

void PetController::PlayAnimation_AppearFromTitle() {
    for (MyCharacterPet* pet : m_pets.Used()) {
        // Shown here, because the message of the same name moves the pets without showing them.
        pet->SetActive(true);
        pet->PlayAppearFromTitle();
    }
}

void PetController::OpenRestaurant() {
    for (MyCharacterPet* pet : m_pets.Used()) pet->DisableBtn();
}

void PetController::ResetRestart() {
    for (MyCharacterPet* pet : m_pets.Used()) {
        pet->EnableBtn();
        pet->WaitAtHome();
    }
}

void PetController::OnMessage(eMessageType msgType, std::string_view msgValue) {
    for (MyCharacterPet* pet : m_pets.Used()) Relay(*pet, msgType, msgValue);
}

}  // namespace solvarra
