#include "floor/visitors/PinkCat.h"

namespace solvarra {

void PinkCat::Build(Node&) {}
void PinkCat::Init() {}
void PinkCat::PlayStartFeverTimeAnimation() {}
void PinkCat::StopFeverTimeAnimation() {}
void PinkCat::QN_OnUpdate() {}
void PinkCat::StopClock() {}
void PinkCat::OnFinishedDance(int) {}

}  // namespace solvarra
