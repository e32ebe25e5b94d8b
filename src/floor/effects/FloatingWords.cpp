#include "floor/effects/FloatingWords.h"

namespace solvarra {

void FloatingWords::PlayOverHead(std::string_view, Vec2, Action) {}
void FloatingWords::PlayOfPair(std::string_view, Vec2, bool, float, float) {}
void FloatingWords::HideWords() {}
void FloatingWords::SetLook(std::string_view, const ui::TextStyle&, int) {}

}  // namespace solvarra
