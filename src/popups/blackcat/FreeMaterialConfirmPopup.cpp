/*
 * Presents the black cat's gifts with a sound, a light and two showers of confetti, the second a
 * second after the first. The gifts are read from the game's state on each Show, and only as many
 * pictures appear as there are gifts to fill them.
 */
#include "popups/blackcat/FreeMaterialConfirmPopup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "screens/market/GoodsPicture.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kGiftSpacing = 160;
constexpr float kGiftHeight = 20;
constexpr float kSecondShowerDelay = 1;

}  // namespace

void FreeMaterialConfirmPopup::Show() {
    TapToClosePopup::Show();
    SoundManager::Instance().PlayEffect(eSoundEffectType::RewardPopup);
    m_lightAni->PlayLightEffectAnimation();
    ShowGifts();
    m_paperAni01->PlayPaperEffectAnimation();
    m_paperAni02->PlayPaperEffectAnimation(kSecondShowerDelay);
    m_name->SetText(GameManager::ConvertTextToColor(GameManager::Instance().blackCatData().GetName()));
    m_desc->SetText(Localize("ShowAds_GetFreeMaterials_Finished"));
}

void FreeMaterialConfirmPopup::ShowGifts() {
    const GameManager& game = GameManager::Instance();
    // The smallest of the three limits keeps both the data index and the picture index below in
    // range.
    const int count = std::min(
        {game.blackCatItemCount(), game.blackCatData().GetItemDataListCount(), static_cast<int>(m_gifts.size())});
    // Hides them all first, since an earlier Show may have used more pictures than this one.
    for (GoodsPicture* picture : m_gifts) picture->SetActive(false);
    for (int seq = 0; seq < count; ++seq) {
        const BlackCatDataItem& gift = *game.blackCatData().GetItemData(seq);
        GoodsPicture& picture = *m_gifts[static_cast<std::size_t>(seq)];
        picture.SetActive(true);
        picture.Init(gift.foodCategoryType(), gift.foodItemType(), gift.foodGradeType(), gift.count());
        // Centres the row for any count: three gifts stand at -160, 0 and 160, two at -80 and 80,
        // one at 0.
        picture.GetNode().SetLocalPosition({kGiftSpacing * static_cast<float>(2 * seq + 1 - count) / 2, kGiftHeight});
    }
}

}  // namespace solvarra
