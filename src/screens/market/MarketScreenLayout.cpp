/*
 * Builds the node trees of the market: the screen's layers, the stalls with their slots, the
 * speech bubbles and the black cat's stall. Each Build keeps pointers to the widgets that its
 * class works with later, so it has to run before the class's other methods. Places come from
 * GameManager by stall number, which lines up a stall, its awning and its bubble although they
 * hang under different parents. Children are drawn in the order in which they are added, so the
 * order of the calls is part of the picture.
 */
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNTrigger.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/food/ItemPicture.h"
#include "screens/market/BlackCat.h"
#include "screens/market/GoodsPicture.h"
#include "screens/market/Shopkeeper.h"
#include "screens/market/ShopkeeperItem.h"
#include "screens/market/StallBubble.h"
#include "screens/market/UISolvarra.h"
#include "screens/market/UISolvarraCustomerController.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr Vec2 kKeeperPosition{0, 20};
constexpr float kGoodsSide = 74;
/// Goods stand on their tray, a little above its middle.
constexpr Vec2 kOnTray{0, 9};

bool IsSpecialStall(int seq) {
    return GameManager::ConvertShopkeeperSeqToShopkeeperType(seq) == eShopkeeperType::Special;
}

// GameManager gives both places in the market's coordinates, and the difference is the slot's
// place inside its stall. With a stall at (100, 200) and a slot at (60, 130), the result is (-40,
// -70).
Vec2 SlotPosition(int seq, int slot) {
    return GameManager::GetShopkeeperItemPosition(seq, slot) - GameManager::GetShopkeeperPosition(seq);
}

// Names count from one, with two digits: seq 0 becomes Front01. The parent is the layer shared by
// the awnings, not the stall, so the position is the stall's full one, raised by 50.
Image& Awning(Node& parent, int seq) {
    const Vec2 position = GameManager::GetShopkeeperPosition(seq) + Vec2(0, 50);
    return ui::Picture(parent, Format("Front{0:00}", seq + 1), Format("Background/UISolvarraFront{0:00}", seq + 1),
                       position);
}

/// Puts the stall at its place, with its back cloth and its table. Returns the layer between the two.
Node& Booth(Node& root, int seq) {
    root.SetLocalPosition(GameManager::GetShopkeeperPosition(seq));
    ui::Picture(root, "Back", Format("Market/MarketStallBack{0:00}", seq + 1), {0, 25});
    // Keepers join this node after Booth has returned. Adding it before the table keeps them
    // behind the table all the same.
    Node& keepers = root.AddChild("Keepers");
    ui::Picture(root, "Table", Format("Market/MarketTable{0:00}", seq + 1), {0, -75});
    return keepers;
}

// Only sets the bounce up. The caller keeps the reference to start it, as
// ShopkeeperItem::Init_StandByAdd does.
QNScaleBounceAnimation& Beckoning(Node& node) {
    auto& bounce = node.Add<QNScaleBounceAnimation>();
    bounce.Init(1, 1.14F, 0.6F, 0, 1, true, 0.7F);
    return bounce;
}

}  // namespace

void UISolvarra::Build(Node& root) {
    m_UIMoveAni = &root.Add<QNMoveAnimation>();
    Node& ground = ui::Picture(root, "Ground", "Background/MarketGround").GetNode();
    // From here the layers stack upwards: passers-by walk in front of the stalls but behind the
    // awnings, and the bubbles cover them all.
    m_shopkeeperGroupRT = &root.AddChild("Stalls");
    m_customerController = &Instantiate<UISolvarraCustomerController>(root, "PassersBy");
    m_myCharacterPos = &root.AddChild("MyCharacterPos");

    Node& fronts = root.AddChild("Fronts");
    // The index in the array is the stall number, so the awnings have to be added in this order.
    for (int seq = 0; seq < ShopkeeperData::kStallCount; ++seq) m_frontBackgroundArr.push_back(&Awning(fronts, seq));
    // The cat's awning is held on its own, which leaves the array to the ordinary stalls.
    m_frontBackgroundAD = &Awning(fronts, BlackCat::kSeq);

    m_btnAdd = &ui::MakeButton(ui::Icon(root, "BtnAddStall", "Icon/IconAdd", {}, 110));
    m_btnAddScaleAni = &Beckoning(m_btnAdd->GetNode());
    m_bubbleLayer = &root.AddChild("Bubbles");
    // The cat stands among the stalls, but its bubble goes into the bubble layer, which therefore
    // has to exist by now.
    m_blackCat = &Instantiate<BlackCat>(*m_shopkeeperGroupRT, "BlackCat", *m_bubbleLayer);
    m_blackCat->SetActive(false);

    // Added last and as large as the ground, so that once shown it lies over everything built
    // above.
    m_leavingBlock = &ui::Blocker(root.AddChild("Leaving", {}, ground.Size()), "LeavingBlock");
    m_leavingBlock->SetActive(false);
}

void StallBubble::Build(Node& root, int seq) {
    // The special stall's is flatter, to stay clear of the top bar.
    const Vec2 size = IsSpecialStall(seq) ? Vec2(500, 92) : Vec2(304, 120);
    // Half the height is added so that the lower edge stays 88 above the stall's position whatever
    // the size. The middle comes to 88 + 60 = 148 for an ordinary stall and to 88 + 46 = 134 for
    // the special one.
    root.SetLocalPosition(GameManager::GetShopkeeperPosition(seq) + Vec2(0, 88 + size.y / 2));
    m_dialogCanvasAni = &root.Add<QNCanvasGroupAnimation>();
    Node& bubble = ui::Bubble(root, "Bubble", {}, size, IsSpecialStall(seq) ? -40 : 0);
    m_dialogText = &ui::Text(bubble, "Line", {0, 2}, size - Vec2(32, 16), ui::kBody.Size(30));
    root.SetActive(false);
}

// All measures follow from the side, so one layout serves every size. At a side of 74 the rim is
// 81.4 wide, the font size is 14 + 14.8, cut to 28, and the count sits at (7.4, -26.64).
void GoodsPicture::Build(Node& root, float side) {
    m_imageBG = &ui::Icon(root, "Rim", {}, {}, side * 1.1F);
    m_picture = &Instantiate<ItemPicture>(root, "Picture", Vec2(), side);
    const int fontSize = static_cast<int>(14 + side / 5);
    m_countText = &ui::Text(root, "Count", Vec2(0.1F, -0.36F) * side, {side * 0.84F, side * 0.6F},
                            ui::kOutlined.Size(fontSize).Outline(3).Right());
}

std::string Shopkeeper::GetSpriteName(int seatSeq) {
    // One look for each stall, by seat: seat 1 gives Character12_StandBy_Front. The seat must be
    // below kStallCount. If that count grows, a seat without an entry here gets look 0.
    constexpr int kLooks[ShopkeeperData::kStallCount] = {2, 12, 13, 6};
    return Format("Character{0:00}_StandBy_Front", kLooks[seatSeq]);
}

Vec2 Shopkeeper::GetItemPosition(int itemSeq) const {
    return SlotPosition(m_seatSeq, itemSeq);
}

void Shopkeeper::Build(Node& root, int seatSeq, Node& bubbleLayer) {
    // Set before the slots are placed, since GetItemPosition reads it.
    m_seatSeq = seatSeq;
    const bool isSpecial = IsSpecialStall(seatSeq);
    Node& keepers = Booth(root, seatSeq);
    m_characterAnis.push_back(&ui::LoopingFlipbook(keepers, "Keeper", "Character/" + GetSpriteName(seatSeq),
                                                   isSpecial ? Vec2(-40, 30) : kKeeperPosition));
    if (isSpecial) {
        m_characterAnis.push_back(
            &ui::LoopingFlipbook(keepers, "SecondKeeper", "Character/Character16_StandBy_Front", {40, 30}));
    }

    // The number of slots made here is what GetItemMAXCount reports, and a slot's index is its
    // itemSeq.
    for (int itemSeq = 0; itemSeq < (isSpecial ? 5 : 3); ++itemSeq) {
        auto& slot = Instantiate<ShopkeeperItem>(root, Format("Slot{0}", itemSeq));
        slot.GetNode().SetLocalPosition(GetItemPosition(itemSeq));
        m_shopkeeperItems.push_back(&slot);
    }
    m_enterShopTrigger = &root.AddChild("Trigger", {0, -220}, {isSpecial ? 520 : 280, 120}).Add<QNTrigger>();
    m_bubble = &Instantiate<StallBubble>(bubbleLayer, Format("Bubble{0:00}", seatSeq + 1), seatSeq);
}

void ShopkeeperItem::Build(Node& root) {
    root.SetSize({108, 150});
    // The button takes the whole slot as its area, so the same tap handler serves the goods and
    // the "+".
    m_btn = &ui::MakeButton(root.Add<Image>());
    m_goods = &Instantiate<GoodsPicture>(root, "Goods", kGoodsSide);
    m_goods->GetNode().SetLocalPosition(kOnTray);

    m_priceTag = &ui::Pill(root, "PriceTag", {0, -58}, {90, 46});
    m_goldGroup = &ui::Picture(*m_priceTag, "Plate", "Kit/Round", {0, 1}, {82, 36});
    m_iconGold = &ui::Icon(*m_priceTag, "Coin", "Icon/IconGoldNormal", {-25, 1}, 30);
    m_priceText = &ui::Text(*m_priceTag, "Price", {14, 1}, {54, 42}, ui::kBody.Size(28).Outline(1.5F));

    // A sibling of the goods and the tag, so that SetButtonType can show it in their stead.
    m_iconAddAni = &Beckoning(ui::Icon(root, "IconAdd", "Icon/IconAdd", {0, 4}, 60).GetNode());
}

void BlackCat::Build(Node& root, Node& bubbleLayer) {
    Node& keepers = Booth(root, kSeq);
    m_characterAni =
        &ui::LoopingFlipbook(keepers, "Keeper", "MyCharacter_Black/MyCharacter_Black_StandBy_Front", kKeeperPosition);
    m_btnCharacter = &ui::TapArea(root, "BtnCharacter", {0, 35}, {120, 80});

    m_btnItems = &ui::MakeButton(root.AddChild("BtnItems", {0, -72}, {310, 140}).Add<Image>());
    // The 72 up undoes the button's 72 down. Inside this node the stall's own coordinates hold
    // again, and SlotPosition can be used as it is.
    Node& table = m_btnItems->GetNode().AddChild("Gifts", {0, 72});
    for (int seq = 0; seq < 3; ++seq) {
        auto& slot = Instantiate<BlackCatItem>(table, Format("Gift{0}", seq), kGoodsSide);
        slot.GetNode().SetLocalPosition(SlotPosition(kSeq, seq) + kOnTray);
        m_itemList.push_back(&slot);
    }
    m_showAdsPlate = &ui::Picture(table, "Plate", "Kit/ButtonGreen", {0, -116}, {240, 64});
    m_showAdsText = &ui::Text(m_showAdsPlate->GetNode(), "Label", {0, 4}, {218, 48}, ui::kOutlined.Size(30).Outline(3));

    // Moved and scaled so that the two places of the "+" fall on the outer trays.
    Node& addGroup = root.AddChild("AddGroup", {0, 52});
    addGroup.SetScale(110.0F / 90);
    m_btnAdd = &ui::TapArea(addGroup, "BtnAddGift", {}, {80, 64});
    // With the group's scale of 110 / 90 the 49 comes out at about 60, the size of the "+" in an
    // ordinary slot.
    ui::Icon(m_btnAdd->GetNode(), "IconAdd", "Icon/IconAdd", {}, 49);

    m_bubble = &Instantiate<StallBubble>(bubbleLayer, "BlackCatBubble", kSeq);
}

}  // namespace solvarra
