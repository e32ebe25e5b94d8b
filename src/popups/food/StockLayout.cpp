/*
 * Builds the node trees of the two stock popups, down to the single box and its picture. Each
 * popup's Build makes a card and puts a StockShelves on it, and StockBox::Build in turn
 * instantiates an ItemPicture. These methods fill the member pointers, load the art and wire the
 * taps; the contents come later through Init and Show methods, which therefore need Build to have
 * run.
 */
#include "engine/widgets/ScrollView.h"
#include "framework/PopupTemplate.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"
#include "popups/food/FoodListPopup.h"
#include "popups/food/InventoryPopup.h"
#include "popups/food/ItemPicture.h"
#include "popups/food/StockBox.h"
#include "popups/food/StockShelves.h"

namespace solvarra {

namespace {

const PopupTemplate<InventoryPopup> kInventoryTemplate;
const PopupTemplate<FoodListPopup> kFoodListTemplate;

constexpr float kPanelWidth = 704;
// Five columns of 125 take up 625, which leaves 25 to spare.
constexpr float kShelvesWidth = 650;
// Against the pitch of 125 this leaves 15 between two boxes.
constexpr float kBoxSide = 110;

}  // namespace

void ItemPicture::Build(Node& root, Vec2 position, float side) {
    root.SetLocalPosition(position);
    m_effectAni = &ui::Icon(root, "Puff", "", {}, side * 1.7F).GetNode().Add<QNSpriteAnimation>();
    m_effectAni->LoadFrames("Effect", "PuffEffect");
    m_effectAni->Init(0.05F);
    // Switches the puff off after its last frame, so PlayLanding has to switch it on again each
    // time.
    m_effectAni->m_onFinishedTweenCallback = {this, [this] { m_effectAni->SetActive(false); }};

    m_image = &ui::Icon(root, "Image", "", {}, side);
    m_imageBounceAni = &m_image->GetNode().Add<QNScaleBounceAnimation>();
    m_imageBounceAni->Init(1, 1.25F, 0.2F);

    // A child of the picture and not of the root, so the glow grows and shrinks with the landing
    // bounce.
    m_white = &ui::Icon(m_image->GetNode(), "Glow", "", {}, side);
    m_whiteAni = &m_white->GetNode().Add<QNFadeBounceAnimation>();
    m_whiteAni->Init(0.05F, 0.42F, 1.4F, 0, 1, true, 0.2F);
    // The fixed 24 keeps the last argument from shrinking in step with the picture: a side of 92
    // gives 46.08, a side of 190 gives 69.6.
    m_sparkleAni = &QNSparkleAnimation::Create(root, "Sparkle", {}, {side * 0.85F, side * 0.85F}, 24 + side * 0.24F);
    // A new picture stays hidden until Show switches it on.
    root.SetActive(false);
}

void StockBox::Build(Node& root) {
    m_boxSprite = ui::Art("Kit/Card");
    m_addBoxSprite = ui::Art("Kit/CardDashed");
    root.SetSize({kBoxSide, kBoxSide});
    m_box = &root.Add<Image>(m_boxSprite);
    m_btn = &ui::MakeButton(*m_box);
    // The handler is virtual, so one binding serves the boxes of both popups.
    m_btn->SetOnClick({this, &StockBox::OnClickBtn});
    m_iconAdd = &ui::Icon(root, "IconAdd", "Icon/IconAdd", {}, 62);
    m_picture = &Instantiate<ItemPicture>(root, "Picture", Vec2{0, 2}, 92.0F);
}

void StockShelves::Build(Node& root, Vec2 position, float height, Button& background) {
    m_minHeight = height;
    // Binds to the popup's button by address, so that button has to outlive the shelves.
    root.Add<Button>().SetOnClick({&background, &Button::Click});
    root.SetLocalPosition(position);
    ui::Well(root, "Well", {}, {kShelvesWidth, height + 16});
    m_scrollView = &ui::List(root, "List", {}, {kShelvesWidth, height});
    Node& content = m_scrollView->Content();
    m_shelves = &content.AddChild("Shelves");
    // Hangs from the top of the content, so the shelves keep their distance from the top when the
    // content grows.
    m_shelves->SetAnchor({0.5F, 1});

    // The cast drops the part of a shelf that does not fit: 840 / 125 gives 6. The cat's centre is
    // then at 60 - 750 = -690, and its lower edge at -750 meets shelf 6, which lies at 2 - 750 =
    // -748.
    const int lowestShelf = static_cast<int>(height / ITEM_HEIGHT);
    Node& cat = ui::Icon(content, "Cat", "", {215, 60 - static_cast<float>(lowestShelf) * ITEM_HEIGHT}, 120).GetNode();
    cat.SetAnchor({0.5F, 1});
    m_catAni = &cat.Add<QNSpriteAnimation>();
    m_catAni->LoadFrames("MyCharacter", "MyCharacter_Sleep_Front");
    m_catAni->Init(0.2F, 0, true, true, 0.2F);
    // Added after the shelves and the cat, and kept apart from them so that RepositionItemList can
    // count its children as boxes.
    m_boxes = &content.AddChild("Boxes");
}

Node& StockShelves::AddShelf() {
    // The count is read before the new shelf is added, hence the 1: the fourth shelf sees three
    // children and lands at 2 - 500 = -498. Shelves must therefore be added in order and not
    // removed.
    const float y = 2 - static_cast<float>(m_shelves->ChildCount() + 1) * ITEM_HEIGHT;
    return ui::Picture(*m_shelves, "Shelf", "Kit/Shelf", {0, y}, {kShelvesWidth - 12, 14}).GetNode();
}

void InventoryPopup::Build(Node& root) {
    Node& panel = BuildCard(root, {kPanelWidth, 1110}, {0, 10});
    ui::Ribbon(panel, "UIMenu_Inventory");
    m_shelves = &Instantiate<StockShelves>(panel, "Stock", Vec2{0, -88}, 840.0F, *m_btnBackgroundBlock);

    // Makes one tab button and records it in m_tabs, which RefreshMenu walks to tint the open tab
    // and the closed ones. No tab is opened here; that is left to Init.
    const auto addTab = [&](eFoodCategoryType category, float x, std::string_view art, Color color) {
        const auto tab = ui::TextButton(panel, Format("Btn{0}", category), {x, 418}, {210, 132}, ui::Tone::Cream,
                                        Format("UIMenu_{0}", category));
        tab.label->SetFontSize(32);
        tab.label->SetOutline(Color::White(), 3);
        tab.label->GetNode().SetSize({194, 48});
        tab.label->GetNode().SetLocalPosition({0, -29});
        // Copies the category, because the click comes long after addTab has returned and its
        // parameters are gone.
        tab.button->SetOnClick({this, [this, category] { OpenTab(category); }});
        m_tabs.push_back({category, tab, &ui::Icon(tab.face->GetNode(), "Icon", art, {0, 26}, 66), color});
    };
    using enum eFoodCategoryType;
    addTab(FoodMaterial, -220, "FoodMaterial/FoodMaterial103", Color::Hex(0x6B4B0F));
    addTab(Drink, 0, "Drink/Drink201", Color::Hex(0x5F7A79));
    addTab(Dessert, 220, "Dessert/Dessert308", Color::Hex(0x717DAB));
}

void FoodListPopup::Build(Node& root) {
    Node& panel = BuildCard(root, {kPanelWidth, 1044}, {0, 10});
    ui::Ribbon(panel, "UIMenu_Food", ui::Tone::Orange);
    // Without a row of tabs the shelves can be 920 high, which makes room for 7 whole shelves
    // instead of 6.
    m_shelves = &Instantiate<StockShelves>(panel, "Stock", Vec2{0, -15}, 920.0F, *m_btnBackgroundBlock);
}

}  // namespace solvarra
