#include "floor/effects/WordBursts.h"

namespace solvarra {

void WordBursts::QN_OnUpdate() {}
void WordBursts::StartBursts(float) {}
void WordBursts::StopBursts() {}

}  // namespace solvarra
