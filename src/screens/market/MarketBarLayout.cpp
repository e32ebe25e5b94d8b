/*
 * Builds the nodes of the market's bar: the way home, the three category tiles, and the pictures
 * and gold amounts that fly over it. Each builder attaches the animations its class will play and
 * keeps pointers to them. No animation is started here, and the flying pieces get no start or end
 * point yet.
 */
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Kit.h"
#include "screens/market/UIMenuBtnGoToMyRestaurant.h"
#include "screens/market/UIMenuInventoryAdd.h"
#include "screens/market/UIMenuSolvarra.h"
#include "screens/market/UIMenuUseGold.h"
#include "screens/menu/UIMenuBtnAnimation.h"

namespace solvarra {

void UIMenuSolvarra::Build(Node& root) {
    m_canvasAni = &root.Add<QNCanvasGroupAnimation>();
    m_btnGoToMyRestaurant = &Instantiate<UIMenuBtnGoToMyRestaurant>(root, "BtnGoHome");
    const auto tile = [&root](std::string_view name, ui::Tone tone, std::string_view icon) {
        return &Instantiate<UIMenuBtnAnimation>(root, name, UIMenuBtnAnimation::Shape::Tile, tone, icon);
    };
    m_btnFoodMaterial = tile("BtnFoodMaterial", ui::Tone::Yellow, "FoodMaterial/FoodMaterial103");
    m_btnDrink = tile("BtnDrink", ui::Tone::Blue, "Drink/Drink201");
    m_btnDessert = tile("BtnDessert", ui::Tone::Pink, "Dessert/Dessert308");
    m_inventoryAdd = &Instantiate<UIMenuInventoryAdd>(root, "Flights");
}

void UIMenuBtnGoToMyRestaurant::Build(Node& root) {
    root.SetSize({138, 150});
    // The image is added first because the button is made out of it.
    m_btn = &ui::MakeButton(root.Add<Image>(ui::ButtonArt(ui::Tone::Teal)));
    m_canvasAni = &root.Add<QNCanvasGroupAnimation>();
    m_moveAni = &root.Add<QNTweenAnimation>();
    ui::Icon(root, "Icon", "Icon/IconReturn", {0, 24}, 70);
    m_text = &ui::Text(root, "Label", {0, -36}, {124, 52}, ui::kOutlined.Size(26).Outline(3));
}

// The flight and the fade act on the root, the scaling on the picture alone, so the size can
// change without touching the node that moves.
void UIMenuInventoryAddItem::Build(Node& root) {
    m_moveAni = &root.Add<QNMoveAnimation>();
    m_canvasGroupAni = &root.Add<QNCanvasGroupAnimation>();
    m_image = &ui::Icon(root, "Picture", {}, {}, 76);
    m_imageScaleAni = &m_image->GetNode().Add<QNScaleAnimation>();
    m_imageScaleAni->Init(1, 1.4F, 0.2F);
}

void UIMenuUseGold::Build(Node& root) {
    m_moveAni = &root.Add<QNMoveAnimation>();
    m_canvasGroupAni = &root.Add<QNCanvasGroupAnimation>();
    m_scaleAni = &root.Add<QNScaleAnimation>();
    m_scaleAni->Init(2, 1, 0.15F);
    // Level with the node, and to its left, so that it stays on the screen at the outermost slot.
    ui::Icon(root, "Coin", "Icon/IconGold", {-62, 0}, 38);
    // The box is 90 wide around x 3, so the left-aligned text begins at -42. The coin, 38 wide
    // around -62, ends at -43, right beside it; moving or resizing one means adjusting the other.
    m_gold = &ui::Text(root, "Gold", {3, 0}, {90, 56}, ui::kOutlined.Size(38).Colored(ui::kGold).Left());
}

}  // namespace solvarra
