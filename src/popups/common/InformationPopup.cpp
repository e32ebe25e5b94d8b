/*
 * Fills the card with a picture, a name and a description, and scales the picture by whole steps
 * so that small sprites are shown large.
 */
#include "popups/common/InformationPopup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kLargestFactor = 10;
constexpr int kLongestSide = 200;

/// The largest whole multiple of the picture's native size that fits, or the native size itself.
Vec2 FittingSize(Image& image) {
    // Counts down from the largest factor, so the first size that fits is the biggest. A 30 by 24
    // sprite gives 210 at factor 7, which is too long, and 180 at 6, which is taken. Factor 1 is
    // returned even when it is over the limit, which ends the loop.
    for (int factor = kLargestFactor;; --factor) {
        const Vec2 size = GameManager::GetSpriteSize(image, static_cast<float>(factor));
        if (factor == 1 || static_cast<int>(std::max(size.x, size.y)) <= kLongestSide) return size;
    }
}

}  // namespace

void InformationPopup::Init(std::string_view spriteName, std::string_view groupName, std::string_view name,
                            std::string_view desc) {
    m_img->SetSprite(GameManager::Instance().GetSprite(spriteName, groupName));
    // Comes after SetSprite, because the size is measured on the image.
    m_img->GetNode().SetSize(FittingSize(*m_img));
    m_name->SetText(name);
    m_desc->SetText(GameManager::ConvertTextToColor(desc));
}

}  // namespace solvarra
