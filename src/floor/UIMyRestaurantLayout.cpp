/*
 * Builds the node tree of the restaurant screen and stores pointers to the parts that the rest of
 * the class drives. Build runs its five steps in a fixed order, which settles both what covers
 * what and what is ready in time. BuildRoom makes the layers between which guests are later
 * placed, and fills the remain items that BuildEffects completes with their bubbles. Nothing here
 * starts a guest, an order or a payment; that is left to the message handlers.
 */
#include "floor/UIMyRestaurant.h"

#include "floor/DepthSorter.h"
#include "floor/customer/CustomerController.h"
#include "floor/effects/CheeringEffect.h"
#include "floor/effects/CustomerTip.h"
#include "floor/effects/EatEffect.h"
#include "floor/effects/OneMoreFood.h"
#include "floor/effects/UIMyRestaurantHeart.h"
#include "floor/fixtures/UIMyRestaurantBtnCall.h"
#include "floor/fixtures/UIMyRestaurantCounter.h"
#include "floor/fixtures/UIMyRestaurantDoor.h"
#include "floor/fixtures/UIMyRestaurantWaitingLine.h"
#include "floor/food/UIMyRestaurantFoodGroup.h"
#include "floor/food/UIMyRestaurantRemainFood.h"
#include "floor/furniture/UIMyRestaurantChairGroup.h"
#include "floor/furniture/UIMyRestaurantFurnitureGroup.h"
#include "floor/furniture/UIMyRestaurantInDeco.h"
#include "floor/furniture/UIMyRestaurantTableGroup.h"
#include "floor/furniture/UIMyRestaurantWall.h"
#include "floor/grade/UIMyRestaurantGrade.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNRotationAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/kit/Kit.h"
#include "screens/title/UITitleCustomerController.h"

namespace solvarra {

// Everything is added from back to front, and every layer shares the screen's origin.
void UIMyRestaurant::Build(Node& root) {
    m_UIMoveAni = &root.Add<QNMoveAnimation>();
    BuildGround(root);
    BuildRoom(root);
    BuildOutside(root);
    BuildButtons(root);
    BuildEffects(root);
}

// The road, the fever room and the rug are made without a sprite name here, so these steps settle
// only their place and depth.
void UIMyRestaurant::BuildGround(Node& root) {
    m_road = &ui::Picture(root, "Road", {});

    m_feverGroup = &root.AddChild("Fever");
    Image& rays = ui::Picture(*m_feverGroup, "Rays", "Restaurant/RestaurantFeverRays", {}, {1940, 1940});
    m_backgroundFeverTime = &rays.GetNode().Add<QNRotationAnimation>();
    m_backgroundFeverTime->Init(0, -360, 24, 0, true);
    m_feverRoom = &ui::Picture(*m_feverGroup, "Room", {}, {0, 336});

    // The carpet rolls out from the doorstep.
    m_waitingLineFloor =
        &ui::Picture(root.AddChild("Doorstep"), "Carpet", "Common/WaitingLine_Floor", {0, -30}).GetNode();
    // The pivot is the middle of one edge, so that edge stays put while the carpet changes its
    // length. A centred pivot would let it grow both ways.
    m_waitingLineFloor->SetPivot({0.5F, 1});
    m_floor = &ui::Picture(root, "Rug", {}, {0, 265});
}

void UIMyRestaurant::BuildRoom(Node& root) {
    // The counter and the free-standing decorations are passed on both sides, so they share the nearest layer with the
    // walkers, and depth decides.
    m_Position_FrontCounter = &root.AddChild("FrontCounter");
    // Sorts what stands in this layer by depth, because sibling order alone cannot put a walker
    // now in front of the counter and now behind it.
    m_Position_FrontCounter->Add<DepthSorter>();
    m_counter = &Instantiate<UIMyRestaurantCounter>(*m_Position_FrontCounter, "Counter");

    // Takes the front layer as a second parent for its free-standing pieces, so that layer must
    // exist before this line.
    m_furniture = &Instantiate<UIMyRestaurantFurnitureGroup>(root, "Furniture", *m_Position_FrontCounter);
    // The areas at 40 and 120 are 80 apart, which is exactly their width: they touch but do not
    // overlap. A wider area would take taps from its neighbour.
    const auto tapArea = [&root](std::string_view name, float x) {
        return &ui::TapArea(root, name, {x, 510}, {80, 120});
    };
    // The order Food, Drink, Dessert matters, since BuildEffects gives out the bubble places by
    // position. The popUp of each entry stays unset until then, so no count may be shown before
    // Build is done.
    m_remainItems = {{{eFoodCategoryType::Food, tapArea("BtnRemainFood", 40)},
                      {eFoodCategoryType::Drink, tapArea("BtnRemainDrink", -120)},
                      {eFoodCategoryType::Dessert, tapArea("BtnRemainDessert", 120)}}};
    m_chair = &Instantiate<UIMyRestaurantChairGroup>(root, "Chairs");
    m_Position_BackCustomer = &root.AddChild("BackCustomer");
    // An empty layer above the chairs and below the tables. SendIn passes it to the customer
    // controller, together with FrontTable and FrontCounter.
    m_Position_FrontChair = &root.AddChild("FrontChair");
    m_table = &Instantiate<UIMyRestaurantTableGroup>(root, "Tables");
    m_Position_FrontTable = &root.AddChild("FrontTable");
    m_inDeco = &Instantiate<UIMyRestaurantInDeco>(root, "InDeco");
    m_food = &Instantiate<UIMyRestaurantFoodGroup>(root, "Food");
    m_Position_FrontFood = &root.AddChild("FrontFood");
    // The layer had to be made first, as a parent for the counter and the furniture. Moving it to
    // the end now lifts it over the room, while whatever BuildOutside adds next still lies above
    // it.
    m_Position_FrontCounter->SetAsLastSibling();
}

void UIMyRestaurant::BuildOutside(Node& root) {
    m_wall = &Instantiate<UIMyRestaurantWall>(root, "Wall");
    m_door = &Instantiate<UIMyRestaurantDoor>(root, "Doors");
    m_restaurantGrade = &Instantiate<UIMyRestaurantGrade>(root, "Grade");

    Node& sign = ui::Picture(root, "SoldOutBox", "Restaurant/RestaurantSign", {}, {150, 84}).GetNode();
    m_soldOutBoxAni = &sign.Add<QNCanvasGroupAnimation>();
    // A child of the sign, so that the text comes and goes with it.
    m_soldOutText = &ui::Text(sign, "SoldOutText", {}, {126, 62}, ui::kBody.Size(28).Colored(ui::kInk));

    m_waitingLine = &Instantiate<UIMyRestaurantWaitingLine>(root, "WaitingLine");
    m_bottomCowGroup = &root.AddChild("Yard");
    m_customerController = &Instantiate<CustomerController>(root, "Customers");
    // Theirs is the nearest lane of the street.
    m_beforCustomerController = &Instantiate<UITitleCustomerController>(root, "PassersBy");
}

void UIMyRestaurant::BuildButtons(Node& root) {
    // Returns the button with its bounce animation, so the caller can store the two together. All
    // three buttons are made at the origin and lie on top of one another until they are moved.
    const auto addButton = [&root](std::string_view name) {
        Image& face = ui::Icon(root, name, "Icon/IconAdd", {}, 72);
        const AddButton offer{&ui::MakeButton(face), &face.GetNode().Add<QNScaleBounceAnimation>()};
        offer.bounce->Init(1, 1.18F, 0.7F, 0, 1, true, 0.8F);
        return offer;
    };
    m_btnAddWaitingLine = addButton("BtnAddWaitingLine");
    m_btnAddChair = addButton("BtnAddChair");
    m_btnAddFurniture = addButton("BtnAddFurniture");

    m_btnCall = &Instantiate<UIMyRestaurantBtnCall>(root, "Call");
    m_btnCall->GetNode().SetLocalPosition({0, -640});
}

void UIMyRestaurant::BuildEffects(Node& root) {
    // The stove's and the dessert shelf's bubbles stand a little apart, or they would overlap.
    constexpr std::array kBubbleX{28, -120, 132};
    // Pairs the places with the items by position: Food gets 28, Drink -120 and Dessert 132. A
    // further course needs a further entry in kBubbleX, as the index is not checked.
    for (std::size_t seq = 0; RemainItem & item : m_remainItems) {
        item.popUp = &Instantiate<UIMyRestaurantRemainFood>(root, Format("Remain{0}", EnumName(item.category)));
        item.popUp->GetNode().SetLocalPosition({kBubbleX[seq++], 535});
    }

    m_heartAni = &Instantiate<UIMyRestaurantHeart>(root, "Hearts");
    m_eatEffect = &Instantiate<EatEffect>(root, "EatEffect");
    m_cheeringEffect = &Instantiate<CheeringEffect>(root, "CheeringEffect");
    m_oneMoreFood = &Instantiate<OneMoreFood>(root, "OneMoreFood");
    m_customerTip = &Instantiate<CustomerTip>(root, "CustomerTip");
    m_paperAni = &QNPaperAnimation::Create(root, "Confetti");

    Node& banner = ui::Picture(root, "Banner", "Kit/Panel", {}, {960, 130}).GetNode();
    m_alertAppearAni = &banner.Add<QNMoveAnimation>();
    m_alertAppearText = &ui::Text(banner, "BannerText", {0, 4}, {680, 96}, ui::kHeading.Size(50));

    Node& alert = ui::Picture(root, "Alert", "Kit/Panel", {0, -250}, {640, 130}).GetNode();
    m_alertBoxAni = &alert.Add<QNCanvasGroupAnimation>();
    ui::Icon(alert, "Icon", "Icon/IconInfo", {-262, 4}, 60);
    // Measured from the centre, the text spans -219 to 291 and the icon ends at -232, which leaves
    // 13 units between them. A wider text would run into the icon.
    m_alertText = &ui::Text(alert, "AlertText", {36, 4}, {510, 96}, ui::kBody.Size(34));
}

}  // namespace solvarra
