/*
 * Builds the nodes of the kitchen screen, its countertop and slots, and the ingredients that fly
 * off it, and keeps pointers to the widgets that are needed later. UICook::Build puts the screen
 * together from the other builders here and leaves it switched off. Most buttons get no click
 * handler here; only the countertop slots and the preview are wired up on the spot.
 */
#include "engine/widgets/ScrollView.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNRotationTweenAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Badge.h"
#include "framework/kit/Kit.h"
#include "popups/food/ItemPicture.h"
#include "screens/cook/UICook.h"
#include "screens/cook/UICookCountertop.h"
#include "screens/cook/UICookCountertopItem.h"
#include "screens/cook/UICookInventoryAdd.h"

namespace solvarra {
namespace {

constexpr ui::TextStyle kCount = ui::kOutlined.Size(44).Outline(4).Right();

// The bar's four buttons share one height and differ in x by 145, from -217.5 to 217.5. Each is
// 138 wide, which leaves a gap of 7 between neighbours, so a wider face needs new x values in
// BuildButtons.
Button& BarButton(Node& parent, std::string_view name, float x, ui::Tone tone, std::string_view icon,
                  std::string_view key) {
    Image& face = ui::Picture(parent, name, Format("Kit/Button{0}", tone), {x, -645}, {138, 146});
    ui::Icon(face.GetNode(), "Icon", icon, {0, 24}, 76);
    ui::Text(face.GetNode(), "Label", {0, -36}, {124, 46}, ui::kOutlined.Size(28).Outline(3), key);
    return ui::MakeButton(face);
}

// Sets the bounce up without starting it; the caller keeps the reference to play it later.
QNScaleBounceAnimation& AddBounce(Node& node) {
    auto& bounce = node.Add<QNScaleBounceAnimation>();
    bounce.Init(1, 1.15F, 0.25F);
    return bounce;
}

/// A thin bar beside a list that shows how much more there is; two full rows would not tell.
class ScrollThumb final : public Component {
public:
    // The list is not owned. The thumb's node is a child of the list's own node, and the pointer
    // is read on each update.
    explicit ScrollThumb(const ScrollView& list) : m_list(&list) {}

private:
    void Awake() override { SetUpdates(Updates::WhileActive); }

    void Update() override {
        constexpr float kWidth = 8;
        constexpr float kMargin = 12;
        // With 256 shown of a content 512 high, the track is 256 - 24 = 232 and the thumb 232 *
        // 256 / 512 = 116 high. A content y of -128 puts the thumb at 58, so its upper edge lies
        // at 116, the top end of the track.
        const float shown = m_list->GetNode().Size().y;
        const float height = m_list->Content().Size().y;
        const float track = shown - 2 * kMargin;
        Node& node = GetNode();
        // Only the graphic is switched off, not the node, so updates go on and the thumb can come
        // back when the content grows. An overhang of up to 12 does not count as scrollable.
        node.GetGraphic()->SetEnabled(height - shown > kMargin);
        node.SetSize({kWidth, track * shown / height});
        node.SetLocalPosition({node.LocalPosition().x, -m_list->Content().LocalPosition().y * track / height});
    }

    const ScrollView* m_list;
};

}  // namespace

void UICook::Build(Node& root) {
    m_UIMoveAni = &root.Add<QNMoveAnimation>();
    ui::Picture(root, "Background", "Background/CookKitchen").SetTakesTaps(true);
    BuildDecorations(root);
    m_countertop = &Instantiate<UICookCountertop>(root, "Countertop");
    m_inventoryScrollView = &ui::List(root, "Pantry", {0, -280}, {660, 256});
    Image& thumb = ui::Picture(m_inventoryScrollView->GetNode(), "Thumb", "Kit/Thumb", {324, 0});
    thumb.GetNode().Add<ScrollThumb>(*m_inventoryScrollView);
    BuildButtons(root);
    m_inventoryAdd = &root.AddChild("TakenBack").Add<UICookInventoryAdd>();
    root.SetActive(false);
}

void UICook::BuildDecorations(Node& panel) {
    const auto swinging = [&](std::string_view name, float x, float seconds) {
        Node& node = ui::Picture(panel, name, Format("Cook/Cook{0}", name), {x, 535}).GetNode();
        auto& swing = node.Add<QNRotationTweenAnimation>();
        swing.Init(-4, 4, seconds, 0, true, seconds);
        return &swing;
    };
    // The different times, 0.6 and 0.75 s, keep the two from swinging in step.
    m_swingingDecorations = {swinging("Ladle", -296, 0.6F), swinging("Garlic", 296, 0.75F)};

    const auto steaming = [&](std::string_view name, Vec2 position) {
        // The picture starts on the frame ending in _01, while LoadFrames below gets the name
        // without a number.
        Node& node = ui::Picture(panel, name, Format("Cook/Cook{0}_01", name), position).GetNode();
        auto& steam = node.Add<QNSpriteAnimation>();
        steam.LoadFrames("Cook", Format("Cook{0}", name));
        steam.Init(0.12F, 0, true, true, 0.12F);
        return &steam;
    };
    m_steamingDecorations = {steaming("Kettle", {-255, 180}), steaming("Pot", {0, 172})};
}

void UICook::BuildButtons(Node& panel) {
    using ui::Tone;
    m_btnCook = ui::IconTextButton(panel, "BtnStartCooking", {0, -474}, {340, 108}, Tone::Orange, "Icon/IconChefHat",
                                   "UIMyRestaurant_Cook")
                    .button;
    m_btnClose = &BarButton(panel, "BtnLeaveKitchen", -217.5F, Tone::Red, "Icon/IconReturn", "ReturnBack");

    m_btnRecipeBook =
        &BarButton(panel, "BtnKitchenRecipes", -72.5F, Tone::Violet, "Icon/IconRecipeBook", "UIMenu_RecipeBook");
    m_btnRecipeBookGold = &Instantiate<Badge>(m_btnRecipeBook->GetNode(), "Reward", "Icon/IconGold", Vec2{46, 66});

    m_btnInventory =
        &BarButton(panel, "BtnKitchenInventory", 72.5F, Tone::Green, "Icon/IconInventory", "UIMenu_Inventory");
    m_btnInventoryScaleAni = &AddBounce(m_btnInventory->GetNode());

    m_btnFood = &BarButton(panel, "BtnKitchenFood", 217.5F, Tone::Blue, "Icon/IconFoodList", "UIMenu_Food");
    m_btnFoodScaleAni = &AddBounce(m_btnFood->GetNode());
    Node& badge = ui::Pill(m_btnFood->GetNode(), "CountBox", {0, 86}, {124, 56});
    m_btnFoodCount = &ui::Text(badge, "FoodCount", {0, 1}, {108, 44}, ui::kBody.Size(30));
}

void UICookCountertop::Build(Node& root) {
    // As many as the upgrades can unlock.
    for (const float x : {-130.0F, 130.0F}) {
        // The name is made before the slot is added, so the size is still the new slot's index:
        // Slot0, then Slot1.
        const std::string name = Format("Slot{0}", m_cookCountertopItemArr.size());
        m_cookCountertopItemArr.push_back(&Instantiate<UICookCountertopItem>(root, name, Vec2{x, 390}));
    }

    Button& button = ui::TapArea(root, "Preview", {0, -10}, {240, 170});
    button.SetOnClick({this, &UICookCountertop::OnClickResultFood});
    Node& preview = button.GetNode();
    m_picture = &Instantiate<ItemPicture>(preview, "Picture", Vec2{0, 16}, 160.0F);
    m_foodQuestionIcon = &ui::Icon(preview, "Unknown", "Icon/IconQuestion", {0, -4}, 72).GetNode();
    m_foodInformationIcon = &ui::Icon(preview, "Known", "Icon/IconInfo", {-98, -44}, 54).GetNode();
    m_foodCount = &ui::Text(preview, "Count", {72, -48}, {120, 60}, kCount);
}

void UICookCountertopItem::Build(Node& root, Vec2 position) {
    root.SetLocalPosition(position);
    root.SetSize({140, 140});
    m_box = &root.Add<Image>(ui::Art("Kit/Card"));
    ui::MakeButton(*m_box).SetOnClick({this, &UICookCountertopItem::OnClickBtn});
    m_picture = &Instantiate<ItemPicture>(root, "Picture", Vec2{0, 3}, 116.0F);
    // The animation sits on the lock's own node, so Reset can show and hide the lock through
    // m_lockAddAni alone.
    m_lockAddAni = &ui::Icon(root, "Lock", "Icon/IconLock", {0, 2}, 76).GetNode().Add<QNScaleBounceAnimation>();
    m_lockAddAni->Init(1, 1.2F, 0.5F, 0, 1, true, 0.8F);
    m_count = &ui::Text(root, "Count", {12, -46}, {110, 60}, kCount);
}

// The flight moves the root, while the drift and the fade act on the picture below it. The two
// movements therefore add up instead of overwriting each other's position.
void UICookInventoryAddItem::Build(Node& root) {
    m_moveAni = &root.Add<QNMoveAnimation>();
    m_image = &ui::Icon(root, "Image", "", {}, 100);
    m_imageTweenAni = &m_image->GetNode().Add<QNTweenAnimation>();
    m_imageFadeAni = &m_image->GetNode().Add<QNFadeAnimation>();
    m_imageFadeAni->Init(0.15F);
}

}  // namespace solvarra
