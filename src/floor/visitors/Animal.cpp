#include "floor/visitors/Animal.h"

namespace solvarra {

void Animal::Build(Node&) {}
void Animal::Init(eShopItemType) {}
void Animal::PlayAnimalAnimation() {}
void Animal::StopAnimation() {}
void Animal::QN_OnUpdate() {}
void Animal::RefreshGold() {}
void Animal::EnableGold() {}
void Animal::DisableGold() {}
void Animal::OnClickAnimal() {}
void Animal::Awake() {}
void Animal::PlayFrames(const AnimalAnimationData&) {}
void Animal::PlayNextStep() {}
Vec2 Animal::GetToPos() {
    return {};
}
void Animal::CollectGold() {}

}  // namespace solvarra
