#include "screens/market/UIMenuUseGold.h"

namespace solvarra {

void UIMenuUseGold::Build(Node&) {}
void UIMenuUseGold::PlayUseGoldAnimation(int, int, int) {}

}  // namespace solvarra
