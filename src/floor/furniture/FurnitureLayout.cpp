/*
 * Lays out the restaurant's pieces, mostly from tables of art and position: chairs, tables, small
 * decorations, walls, shelves, bought decorations, and the stove and sink with their animations.
 * Where a table is used, pointers are stored by the same index, so an entry's place in the table
 * is also its number for the rest of the class. Siblings added later cover earlier ones, which
 * makes the order of creation matter as much as the positions.
 */
#include "engine/core/Format.h"
#include "floor/furniture/UIMyRestaurantChairGroup.h"
#include "floor/furniture/UIMyRestaurantFurnitureGroup.h"
#include "floor/furniture/UIMyRestaurantInDeco.h"
#include "floor/furniture/UIMyRestaurantTableGroup.h"
#include "floor/furniture/UIMyRestaurantWall.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {

namespace {

// The art is only a view, so its text must outlive the entry; the tables below use string
// literals, which last for the whole run.
struct Placed {
    std::string_view art;
    Vec2 position;
};

constexpr std::string_view kChairFacingRight = "Deco_Table/Deco_Chair01";
constexpr std::string_view kChairFacingLeft = "Deco_Table/Deco_Chair02";

// The index is the seat number and has to agree with kPlaces in the food group: 0 to 3 sit at the
// middle table, 4 and 5 at the left one, 6 and 7 at the right one. RefreshChairPos replaces the
// positions of the first two.
constexpr std::array<Placed, UIMyRestaurantChairGroup::kChairCount> kChairs{{
    {kChairFacingRight, {-105, 265}},
    {kChairFacingLeft, {105, 265}},
    {kChairFacingRight, {-105, 225}},
    {kChairFacingLeft, {105, 225}},
    {kChairFacingLeft, {-222, 310}},
    {kChairFacingLeft, {-222, 225}},
    {kChairFacingRight, {222, 310}},
    {kChairFacingRight, {222, 225}},
}};

/// The second table is the first one pulled out, and covers it.
constexpr std::array<Placed, 4> kTables{{
    {"Deco_Table/Deco_Table01", {0, 265}},
    {"Deco_Table/Deco_Table02", {0, 270}},
    {"Deco_Table/Deco_Table03", {-295, 270}},
    {"Deco_Table/Deco_Table03", {295, 270}},
}};

/// In the order in which they are bought. The first three move with the doors.
constexpr std::array<Placed, UIMyRestaurantFurnitureGroup::kDecorationCount> kDecorations{{
    {"Deco_Furniture/Deco_Furniture03", {}},
    {"Deco_Furniture/Deco_Furniture04", {}},
    {"Deco_Furniture/Deco_Furniture05", {}},
    {"Deco_Furniture/Deco_Furniture06", {-184, 485}},
    {"Deco_Furniture/Deco_Furniture07", {184, 488}},
    {"Deco_Furniture/Deco_Furniture08", {300, 485}},
    {"Deco_Furniture/Deco_Furniture09", {-300, 485}},
    {"Deco_Furniture/Deco_Furniture10", {-150, 100}},
    {"Deco_Furniture/Deco_Furniture11", {-210, 558}},
    {"Deco_Furniture/Deco_Furniture12", {210, 558}},
}};
// Indices into kDecorations, so they must change if its order does.
constexpr std::size_t kAquarium = 2;
constexpr std::size_t kLuckyCat = 7;

UIMyRestaurantFurniture* AddPiece(Node& parent, std::string_view name, const Placed& piece) {
    return &Instantiate<UIMyRestaurantFurniture>(parent, name, piece.art, piece.position);
}

// Takes the art's common stem: for Restaurant/RestaurantSink the picture starts as
// Restaurant/RestaurantSink_01, and ui::Frames gets the stem itself to supply the frames.
QNSpriteAnimation* AddLoop(Node& parent, std::string_view name, std::string_view art, Vec2 position) {
    constexpr float kFrameTime = 0.1F;
    auto& frames = ui::Picture(parent, name, Format("{0}_01", art), position).GetNode().Add<QNSpriteAnimation>();
    frames.SetSpriteImageArr(ui::Frames(art));
    frames.Init(kFrameTime, 0, true, true, kFrameTime);
    return &frames;
}

}  // namespace

void UIMyRestaurantChairGroup::Build(Node& root) {
    for (std::size_t seq = 0; seq < kChairs.size(); ++seq) {
        m_chairArr[seq] = AddPiece(root, Format("Chair{0:00}", seq), kChairs[seq]);
    }
}

void UIMyRestaurantTableGroup::Build(Node& root) {
    for (std::size_t seq = 0; seq < kTables.size(); ++seq) {
        // Plain pictures, without the tap handling that UIMyRestaurantFurniture adds to chairs and
        // decorations.
        m_tableArr[seq] = &ui::Picture(root, Format("Table{0:00}", seq), kTables[seq].art, kTables[seq].position);
    }
}

void UIMyRestaurantInDeco::Build(Node& root) {
    // Each set hangs on a node of its own, so it can be shown or hidden as a whole.
    m_tableDeco = &root.AddChild("TableDeco");
    ui::Picture(*m_tableDeco, "MenuCard", "Restaurant/RestaurantMenuCard", {5, 283});
    ui::Picture(*m_tableDeco, "Vase", "Restaurant/RestaurantVase", {40, 275});
    m_cornerDeco = &root.AddChild("CornerDeco");
    ui::Picture(*m_cornerDeco, "Umbrellas", "Restaurant/RestaurantUmbrellas", {-333, 92});
    ui::Picture(*m_cornerDeco, "Fern", "Restaurant/RestaurantFern", {334, 85});
}

void UIMyRestaurantWall::Build(Node& root) {
    m_groupArr = {&ui::Picture(root, "Wall00", "Background/RestaurantWall00").GetNode(),
                  &ui::Picture(root, "Wall01", "Background/RestaurantWall01").GetNode()};
}

void UIMyRestaurantFurnitureGroup::Build(Node& root, Node& foreground) {
    Node& wall = root.AddChild("Fillers", {0, 565});
    m_furnitureSubArr = {AddPiece(wall, "Filler00", {"Restaurant/RestaurantFiller01", {}}),
                         AddPiece(wall, "Filler01", {"Restaurant/RestaurantFiller02", {}})};
    m_furnitureBasicArr = {AddPiece(root, "DrinkShelf", {"Deco_Furniture/Deco_Furniture01", {-120, 500}}),
                           AddPiece(root, "DessertShelf", {"Deco_Furniture/Deco_Furniture02", {120, 500}})};
    // Backwards, so that the paintings hang behind what stands before the wall.
    for (std::size_t seq = kDecorations.size(); seq-- > 0;) {
        // These two leave the wall's order and go to the foreground node, but keep their index in
        // m_furnitureArr.
        const bool standsFree = seq == kAquarium || seq == kLuckyCat;
        m_furnitureArr[seq] =
            AddPiece(standsFree ? foreground : root, Format("Decoration{0:00}", seq), kDecorations[seq]);
    }

    Node& stove = root.AddChild("Stove", {20, 510});
    m_fireAni =
        &ui::Picture(stove, "Fire", "Restaurant/RestaurantFire", {20, 3}).GetNode().Add<QNFadeBounceAnimation>();
    m_fireAni->Init(1, 0.5F, 0.3F, 0, 1, true);
    // Starts at kPanDown; OutBack carries a move slightly past its target before it settles.
    m_cookTweenAni = &ui::Picture(stove, "Pan", "Restaurant/RestaurantPan", kPanDown)
                          .GetNode()
                          .Add<QNTweenAnimation>(TweenSettings{.kind = TweenKind::Move, .ease = Ease::OutBack});

    m_sinkAni = AddLoop(root, "Sink", "Restaurant/RestaurantSink", {-40, 520});
    // Sits on the same node as the frames, so the running loop can fade as a whole.
    m_sinkFadeAni = &m_sinkAni->GetNode().Add<QNFadeAnimation>();
    m_sinkFadeAni->Init(0.2F);
    m_sinkEffectAni = AddLoop(root, "Bubbles", "Restaurant/RestaurantBubbles", {-40, 550});
}

}  // namespace solvarra
