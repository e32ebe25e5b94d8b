#pragma once

#include <string_view>

#include "framework/TapToClosePopup.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Image;
class QNLightAnimation;
class QNPaperAnimation;
class QNSparkleAnimation;
struct Sprite;

/// A card that presents one thing the player has just received, with light and confetti.
class RewardPopup : public TapToClosePopup {
public:
    void Build(Node& root);
    /// Closes at once, without shrinking away.
    void Close() override;

    /// The kind `None` stands for a picture of any shape, such as a piece of furniture or an upgrade.
    void Init(std::string_view name, std::string_view desc, std::string_view spriteName, std::string_view groupName,
              eRewardType rewardType, int rewardCount);
    void OnClickConfirm();

private:
    void Awake() override;
    void ShowPicture(const Sprite* sprite, eRewardType rewardType);

    QNLightAnimation* m_lightAni = nullptr;
    Image* m_innerBox = nullptr;
    const Sprite* m_materialBoxSprite = nullptr;
    const Sprite* m_pictureBoxSprite = nullptr;
    Image* m_img01 = nullptr;
    QNSparkleAnimation* m_sparkleAni = nullptr;
    QNPaperAnimation* m_paperAni01 = nullptr;
    QNPaperAnimation* m_paperAni02 = nullptr;
    Label* m_count = nullptr;
    Label* m_name = nullptr;
    Label* m_desc = nullptr;
};

}  // namespace solvarra
