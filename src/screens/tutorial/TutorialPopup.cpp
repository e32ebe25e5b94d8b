#include "screens/tutorial/TutorialPopup.h"

namespace solvarra {

void TutorialPopup::Appear() {}
void TutorialPopup::Disappear() {}
void TutorialPopup::AppearOnTop() {}
void TutorialPopup::AppearTutorialAnimation() {}
void TutorialPopup::DisappearTutorialAnimation() {}

}  // namespace solvarra
