#include "screens/news/TodayNewsPopup.h"

namespace solvarra {

void TodayNewsPopup::Init() {}

}  // namespace solvarra
