#include "floor/food/FinishedFood.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kTallestStack = 10;
/// Half of what a plate adds to the picture, so that its foot stays put.
constexpr int kRisePerPlate = 5;

}  // namespace

void FinishedFood::Init(int currCount) {
    const int plates = std::clamp(currCount, 1, kTallestStack);
    m_img->SetSprite(GameManager::Instance().GetSprite(Format("FoodEmpty{0:00}", plates), "Common"));
    m_img->GetNode().SetSize(GameManager::GetSpriteSize(*m_img, 5));
    m_img->GetNode().SetLocalPosition({0, (plates - 1) * kRisePerPlate});
}

}  // namespace solvarra
