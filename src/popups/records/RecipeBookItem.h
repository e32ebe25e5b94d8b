#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Image;
class Label;
class QNSpriteAnimation;

/// One thing in the recipe book, at one grade. A dish goes by its dish number.
struct RecipeBookEntry {
    eFoodCategoryType category{};
    eFoodItemType itemType{};
    eFoodGradeType grade{};
};

/// The row of an ingredient, a drink or a dessert, with the reward for having found it.
class RecipeBookItem : public Component {
public:
    using OnFinishedGetRewardCallback = Action;

    static constexpr float kPitch = 130;

    void Build(Node& root);
    void Init(const RecipeBookEntry& entry, OnFinishedGetRewardCallback callback);

protected:
    void BuildRow(Node& root, float height, Vec2 rewardPosition);

    Image* m_img = nullptr;
    Label* m_name = nullptr;
    Label* m_priceText = nullptr;
    Label* m_price = nullptr;

private:
    void OnClickItem();
    void OnClickReward();

    Node* m_rewardGroup = nullptr;
    Label* m_rewardGold = nullptr;
    QNSpriteAnimation* m_goldEffectAni = nullptr;
    RecipeBookEntry m_entry;
    OnFinishedGetRewardCallback m_onFinishedGetRewardCallback;
};

/// The row of a dish, which also shows what it is made of.
class RecipeBookFoodItem : public RecipeBookItem {
public:
    static constexpr float kPitch = 250;

    void Build(Node& root);
    void Init(const RecipeBookEntry& entry, OnFinishedGetRewardCallback callback);

private:
    Node* m_foodGroup = nullptr;
    std::array<Image*, 3> m_materialArr{};
    std::array<Image*, 2> m_iconPlusArr{};
};

}  // namespace solvarra
