/*
 * Fills the reward card and starts its show: Init writes the texts, has ShowPicture fit the sprite
 * to its box, then sets off light, sparkle, confetti and sound. A tap on the background leads
 * through OnClickConfirm to Close. The widget pointers must be set before Awake and Init, since
 * neither checks for null.
 */
#include "popups/common/RewardPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr Vec2 kMaterialSize{80, 80};
constexpr float kPictureFactor = 100;
constexpr float kLongestPictureSide = 160;
constexpr Vec2 kMaterialSparklePos{0, 150};
constexpr Vec2 kPictureSparklePos{0, 200};
constexpr float kSparklePause = 0.2F;
constexpr float kSecondConfettiDelay = 1;

}  // namespace

void RewardPopup::Awake() {
    m_btnBackgroundBlock->SetOnClick({this, &RewardPopup::OnClickConfirm});
}

void RewardPopup::Init(std::string_view name, std::string_view desc, std::string_view spriteName,
                       std::string_view groupName, eRewardType rewardType, int rewardCount) {
    // A single reward goes without a number: 1 hides the label, 3 shows X3.
    m_count->SetActive(rewardCount > 1);
    m_count->SetText(Format("X{0}", rewardCount));
    m_name->SetText(name);
    m_desc->SetText(GameManager::ConvertTextToColor(desc));
    ShowPicture(GameManager::Instance().GetSprite(spriteName, groupName), rewardType);

    m_lightAni->PlayLightEffectAnimation();
    m_sparkleAni->Init(kSparklePause, 0);
    m_sparkleAni->PlaySparkleAnimation();
    m_paperAni01->PlayPaperEffectAnimation();
    m_paperAni02->PlayPaperEffectAnimation(kSecondConfettiDelay);
    SoundManager::Instance().PlayEffect(eSoundEffectType::RewardPopup);
}

void RewardPopup::ShowPicture(const Sprite* sprite, eRewardType rewardType) {
    const bool isPicture = rewardType == eRewardType::None;
    // Kinds other than None and FoodMaterial hide the picture, though the box, the sparkle and the
    // size are still set as for a material.
    m_img01->SetActive(isPicture || rewardType == eRewardType::FoodMaterial);
    m_img01->SetSprite(sprite);
    m_innerBox->SetSprite(isPicture ? m_pictureBoxSprite : m_materialBoxSprite);
    m_sparkleAni->GetNode().SetLocalPosition(isPicture ? kPictureSparklePos : kMaterialSparklePos);

    Vec2 size = kMaterialSize;
    if (isPicture) {
        size = GameManager::GetSpriteSize(*m_img01, kPictureFactor);
        // Shrinks but never enlarges, and keeps the proportions: 320 by 200 is halved to 160 by
        // 100, while 90 by 60 stays as it is. A longest side of zero fails the test, so nothing is
        // divided by it.
        const float longest = std::max(size.x, size.y);
        if (longest > kLongestPictureSide) size = size * (kLongestPictureSide / longest);
    }
    m_img01->GetNode().SetSize(size);
}

void RewardPopup::OnClickConfirm() {
    SoundManager::Instance().PlayEffect_Button();
    Close();
}

void RewardPopup::Close() {
    DisableBtnClick();
    CloseConfirm();
}

}  // namespace solvarra
