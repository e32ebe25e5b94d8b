#include "popups/common/CharacterMessagePopup.h"

namespace solvarra {

void CharacterMessagePopup::Init(std::string_view, eCharacterMessageType) {}
void CharacterMessagePopup::PlayPassingAnimation() {}
void CharacterMessagePopup::PlayAppearAnimation() {}
void CharacterMessagePopup::PlayAppearAnimation_NOTDisappear() {}
void CharacterMessagePopup::PlayDisappearAnimation() {}

}  // namespace solvarra
