#include "floor/visitors/BlueCat.h"

namespace solvarra {

void BlueCat::Build(Node&) {}
void BlueCat::PlayAppearAnimation(OnFinishedAnimationCallback) {}
void BlueCat::StopAnimation() {}
void BlueCat::OnClickBtn() {}
void BlueCat::Awake() {}
void BlueCat::PlayFrames(std::string_view) {}
void BlueCat::OnArrived() {}
Routine BlueCat::GiveGold() {
    co_return;
}
void BlueCat::OnMessageClosed() {}
void BlueCat::PlayDisappearBlueCatAnimation() {}

}  // namespace solvarra
