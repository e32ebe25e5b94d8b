#include "screens/market/GoodsPicture.h"

#include "engine/core/Format.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr Color kSuperRareGlow = Color::Rgb(255, 235, 4);
constexpr float kSparklePause = 0.2F;

}  // namespace

void GoodsPicture::Init(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade, int count) {
    GameManager& game = GameManager::Instance();
    const std::string group = GameManager::GetFoodItemGroupSpriteName(category);
    const Sprite* white = game.GetSprite(GameManager::GetFoodItemWhiteSpriteName(category, type), group);
    m_image->SetSprite(game.GetSprite(GameManager::GetFoodItemSpriteName(category, type), group));
    m_imageBG->SetSprite(white);

    HideGlow();
    if (grade > eFoodGradeType::Normal) {
        m_imageWhite->SetActive(true);
        m_imageWhite->SetSprite(white);
        m_imageWhite->SetColor(grade == eFoodGradeType::SuperRare ? kSuperRareGlow : Color::White());
        m_imageWhiteAni->PlayAnimation();
        m_sparkleAni->SetActive(true);
        m_sparkleAni->Init(kSparklePause, 0);
        m_sparkleAni->PlaySparkleAnimation();
    }
    SetCount(count);
}

void GoodsPicture::SetCount(int count) {
    const bool isLeft = count > 0;
    m_imageBG->SetActive(isLeft);
    m_image->SetColor(isLeft ? Color::White() : kSoldOutTint);
    m_countText->SetActive(isLeft);
    m_countText->SetText(Format("x{0}", count));
    if (!isLeft) HideGlow();
}

void GoodsPicture::HideGlow() {
    // Hiding stops nothing on a stall that is itself hidden.
    m_imageWhiteAni->StopAnimation();
    m_imageWhite->SetActive(false);
    m_sparkleAni->StopSparkleAnimation();
    m_sparkleAni->SetActive(false);
}

}  // namespace solvarra
