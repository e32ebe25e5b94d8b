#include "popups/effects/CoinEffectPopup.h"

namespace solvarra {

void CoinEffectPopup::Build(Node&) {}
void CoinEffectPopup::Show() {}
void CoinEffectPopup::PlayCoins(Vec2, eRewardType, int) {}
void CoinEffectPopup::OnFinishedAnimation() {}

}  // namespace solvarra
