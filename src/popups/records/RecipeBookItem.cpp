/*
 * Fills the recipe book's rows and answers taps on them. Init keeps the entry and shows its name,
 * picture, price and, while unclaimed, its reward; both click handlers work from that kept entry,
 * so Init must come after Build and before a tap. A tap on the row opens a detail popup chosen by
 * category, and a tap on the reward pays gold, marks the entry, saves and reports back through the
 * callback. The dish row runs the same Init first and then lays out its ingredients.
 */
#include "popups/records/RecipeBookItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "popups/common/RewardEffectPopup.h"
#include "popups/food/FoodFinishedPopup.h"
#include "popups/food/FoodInformationPopup.h"
#include "popups/food/ItemInformationPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kRewardGold = 5;

const Sprite* PictureOf(eFoodCategoryType category, eFoodItemType type) {
    return GameManager::Instance().GetSprite(GameManager::GetFoodItemSpriteName(category, type),
                                             GameManager::GetFoodItemGroupSpriteName(category));
}

std::string PriceOf(const RecipeBookEntry& entry) {
    return GameManager::Instance().GetItemXMLDataPriceStr(entry.category, entry.grade, entry.itemType);
}

}  // namespace

void RecipeBookItem::Init(const RecipeBookEntry& entry, OnFinishedGetRewardCallback callback) {
    m_entry = entry;
    m_onFinishedGetRewardCallback = std::move(callback);
    const auto [category, itemType, grade] = entry;
    const bool isDish = category == eFoodCategoryType::Food;

    m_name->SetText(GameManager::ConvertTextToColor(isDish ? GameManager::GetFoodName(ToInt(itemType), grade)
                                                           : GameManager::GetFoodItemName(category, itemType, grade)));
    m_img->SetSprite(PictureOf(category, itemType));
    m_priceText->SetText(isDish ? GameManager::GetFieldLabel(Localize("SellPrice")) : Localize("PurchasePrice"));
    m_price->SetText(PriceOf(entry));

    const bool waiting = !GameManager::Instance().CheckRecipeBook_AlreadyRewardComplete(itemType, grade);
    // Set both ways because rows are reused: one that last showed a claimed entry must get its
    // reward back, and the reverse.
    m_rewardGroup->SetActive(waiting);
    m_rewardGold->SetText(Format("{0:n0}", kRewardGold));
    if (waiting) m_goldEffectAni->PlaySpriteAnimation();
}

void RecipeBookItem::OnClickItem() {
    PopupManager& popups = PopupManager::Instance();
    const auto [category, itemType, grade] = m_entry;
    if (category == eFoodCategoryType::Food) {
        SoundManager::Instance().PlayEffect(eSoundEffectType::Tap);
        if (auto* card = popups.Show<FoodInformationPopup>()) card->Init(ToInt(itemType), PriceOf(m_entry), grade);
        return;
    }
    SoundManager::Instance().PlayEffect_Button();
    if (category == eFoodCategoryType::FoodMaterial) {
        if (auto* card = popups.Show<ItemInformationPopup>()) card->Init(category, itemType, grade);
    } else if (auto* card = popups.Show<FoodFinishedPopup>()) {
        card->Init(category, itemType, grade);
    }
}

void RecipeBookItem::OnClickReward() {
    SoundManager::Instance().PlayEffect_Button();
    SoundManager::Instance().PlayEffect(eSoundEffectType::Twinkle);
    // Hidden at once, since the row stays in the list after the claim and is not filled again
    // until the list is refreshed.
    m_rewardGroup->SetActive(false);
    if (auto* coins = PopupManager::Instance().Show<RewardEffectPopup>()) coins->Init(eRewardType::Gold, kRewardGold);

    // Saving after both changes puts the gold and the claim into the same save. The callback comes
    // last because the popup then asks again which tabs still have a reward.
    GameManager& game = GameManager::Instance();
    game.AddGold(kRewardGold);
    game.SetRecipeBookRewardComplete(m_entry.itemType, m_entry.grade);
    game.SaveData_ToLocal();
    m_onFinishedGetRewardCallback();
}

void RecipeBookFoodItem::Init(const RecipeBookEntry& entry, OnFinishedGetRewardCallback callback) {
    constexpr float kShiftPerMaterial = 80;
    RecipeBookItem::Init(entry, std::move(callback));
    const std::optional<FoodData> recipe = GameManager::Instance().GetFoodXMLData(ToInt(entry.itemType));
    if (!recipe) return;

    const std::vector<eFoodItemType>& materials = recipe->requiredFoodMaterialList();
    // The slots stand at -80, 80 and 240, and the shift centres those in use: one material gives
    // 80 and stands at 0, two give 0, three give -80 and stand at -160, 0 and 160. The signed
    // std::ssize lets 2 - 3 come out as -1.
    m_foodGroup->SetLocalPosition({kShiftPerMaterial * static_cast<float>(2 - std::ssize(materials)), 0});
    for (std::size_t i = 0; i < m_materialArr.size(); ++i) {
        const bool used = i < materials.size();
        m_materialArr[i]->SetSprite(used ? PictureOf(eFoodCategoryType::FoodMaterial, materials[i]) : nullptr);
        // Plus i - 1 stands to the left of material i, so two materials show the first plus and
        // hide the second.
        if (i > 0) m_iconPlusArr[i - 1]->SetActive(used);
    }
}

}  // namespace solvarra
