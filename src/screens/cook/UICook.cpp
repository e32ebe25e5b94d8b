#include "screens/cook/UICook.h"

namespace solvarra {

void UICook::Build(Node&) {}
void UICook::Init() {}
void UICook::PlayAppearAnimation() {}
void UICook::PlayDisappearAnimation(OnFinishedDisappearCallback callback) {
    callback();
}

}  // namespace solvarra
