#include <cmath>
#include <numbers>

#include "engine/core/Format.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNGoldAnimation.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNNumberImageAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNPaperAnimationItem.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNStarEffectAnimation.h"
#include "framework/anim/QNStarEffectItem.h"
#include "framework/anim/QNSweatAnimation.h"
#include "framework/kit/Kit.h"
#include "platform/Random.h"

namespace solvarra {
namespace {

constexpr float kFrameTime = 0.06F;

/// The point of the unit circle that lies `turns` of the way round from the right.
Vec2 OnCircle(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

Image& HiddenPicture(Node& parent, std::string_view name, std::string_view art, Vec2 position = {}, Vec2 size = {}) {
    Image& image = ui::Picture(parent, name, art, position, size);
    image.SetActive(false);
    return image;
}

/// A few scraps that fall together, each spinning about its own centre; one alone would make a thin shower.
QNPaperAnimationItem& AddConfettiPiece(Node& shower, Vec2 area, IRandom& scatter) {
    constexpr int kScraps = 4;
    constexpr int kLooks = 8;
    Node& piece = shower.AddChild("Piece");
    piece.SetActive(false);

    std::vector<Image*> scraps;
    for (int i = 0; i < kScraps; ++i) {
        const float across = (static_cast<float>(i) + scatter.Float(0, 1)) / kScraps - 0.5F;
        const Vec2 place = area * Vec2{across, scatter.Float(0.15F, 0.5F)};
        scraps.push_back(
            &ui::Picture(piece, "Scrap", Format("Effect/Confetti{0:00}", scatter.Int(1, kLooks + 1)), place));
        scraps.back()->GetNode().SetScale(scatter.Float(0.7F, 1.15F));
    }

    auto& fade = piece.Add<QNFadeAnimation>(scraps);
    fade.Init(0.35F);
    auto& fall = piece.Add<QNMoveAnimation>();
    fall.Init({}, area * Vec2{scatter.Float(-0.1F, 0.1F), -scatter.Float(0.5F, 0.7F)}, 3.2F);
    auto& spin = piece.Add<QNRotationAnimation>(scraps);
    spin.Init(0, scatter.Float(300, 620) * (scatter.Int(0, 2) == 0 ? -1.0F : 1.0F), 2.3F);
    return piece.Add<QNPaperAnimationItem>(fade, fall, spin);
}

}  // namespace

QNSparkleAnimation& QNSparkleAnimation::Create(Node& parent, std::string_view name, Vec2 position, Vec2 area,
                                               float size, int count, std::string_view art) {
    // Stepping round by the golden angle keeps each twinkle far from the last and from all the others.
    constexpr float kGoldenTurn = 0.382F;
    Node& node = parent.AddChild(name, position, area);
    auto& sparkle = node.Add<QNSparkleAnimation>();
    const std::vector<const Sprite*> frames = ui::Frames(art);
    for (int i = 0; i < count; ++i) {
        const float reach = count == 1 ? 0 : i % 2 == 0 ? 0.5F : 0.36F;
        const Vec2 place = area * OnCircle(0.12F + kGoldenTurn * static_cast<float>(i)) * reach;
        Node& twinkle = HiddenPicture(node, "Twinkle", {}, place, {size, size}).GetNode();
        auto& animation = twinkle.Add<QNSpriteAnimation>();
        animation.SetSpriteImageArr(frames);
        animation.Init(kFrameTime);
        animation.m_onFinishedTweenCallback = {&twinkle, [&twinkle] { twinkle.SetActive(false); }};
        sparkle.m_effectAniArr.push_back(&animation);
    }
    return sparkle;
}

QNPaperAnimation& QNPaperAnimation::Create(Node& parent, std::string_view name, Vec2 position, Vec2 area) {
    // Enough that a piece has faded before its turn comes again.
    constexpr int kPieces = 16;
    // Its own chance, so that building a layout leaves the game's alone; two showers side by side differ.
    SeededRandom scatter(static_cast<std::uint64_t>(parent.ChildCount()));
    Node& node = parent.AddChild(name, position, area);
    auto& shower = node.Add<QNPaperAnimation>();
    for (int i = 0; i < kPieces; ++i) shower.m_itemArr.push_back(&AddConfettiPiece(node, area, scatter));
    return shower;
}

QNStarEffectAnimation& QNStarEffectAnimation::Create(Node& parent, std::string_view name, Vec2 position, float radius,
                                                     int count) {
    constexpr float kFlightTime = 0.6F;
    Node& node = parent.AddChild(name, position);
    auto& burst = node.Add<QNStarEffectAnimation>();
    for (int i = 0; i < count; ++i) {
        const bool large = i % 2 == 0;
        // Three places on at a time, so that the stars burst instead of winding out in a spiral.
        const int place = count % 3 == 0 ? i : 3 * i;
        const Vec2 end = OnCircle(static_cast<float>(place) / static_cast<float>(count)) * radius * (large ? 1 : 0.8F);
        Node& star = HiddenPicture(node, "Star", "Effect/EffectStar").GetNode();
        star.SetScale(large ? 1 : 0.7F);
        star.Add<QNMoveAnimation>().Init({}, end, kFlightTime);
        star.Add<QNRotationAnimation>().Init(0, large ? 200 : -200, kFlightTime);
        star.Add<QNFadeAnimation>().Init(kFlightTime / 2);
        burst.m_itemArr.push_back(&star.Add<QNStarEffectItem>());
    }
    return burst;
}

QNLightAnimation& QNLightAnimation::Create(Node& parent, std::string_view name, Vec2 position, float size,
                                           std::string_view art, bool clockwise) {
    Node& node = ui::Picture(parent, name, art, position, {size, size}).GetNode();
    node.Add<QNCanvasGroupAnimation>().Init(0);
    return node.Add<QNLightAnimation>(clockwise);
}

QNSweatAnimation& QNSweatAnimation::Create(Node& parent, std::string_view name, Vec2 position, float width) {
    Node& node = parent.AddChild(name, position);
    const auto addDrop = [&](float side) -> Image& {
        // A drop rises straight up in its holder, which leans outwards. It flies round end first.
        Node& holder = node.AddChild("Side", {side * width / 2, 0});
        holder.SetRotation(-side * 40);
        Image& drop = HiddenPicture(holder, "Drop", "Effect/EffectSweat");
        drop.GetNode().SetScale({0.8F, -0.8F});
        drop.GetNode().Add<QNFadeAnimation>().Init(0.5F);
        return drop;
    };
    Image& right = addDrop(1);
    return node.Add<QNSweatAnimation>(right, addDrop(-1));
}

QNGoldAnimation& QNGoldAnimation::Create(Node& parent, std::string_view name) {
    Node& node = parent.AddChild(name);
    Image& gold = HiddenPicture(node, "Gold", "Icon/IconGold");
    gold.GetNode().Add<QNSpriteAnimation>().isLoop = true;
    gold.GetNode().Add<QNFadeAnimation>().Init(0.2F);
    Image& effect = HiddenPicture(node, "Burst", "Effect/AddEffect03_01");
    auto& frames = effect.GetNode().Add<QNSpriteAnimation>();
    frames.SetSpriteImageArr(ui::Frames("Effect/AddEffect03"));
    frames.Init(kFrameTime);
    return node.Add<QNGoldAnimation>(gold, effect);
}

QNNumberImageAnimation& QNNumberImageAnimation::Create(Node& parent, std::string_view name, Vec2 position,
                                                       eAnchorType anchor, int digits) {
    Node& node = parent.AddChild(name, position);
    auto& counter = node.Add<QNNumberImageAnimation>();
    counter.m_anchorType = anchor;
    for (int i = 0; i < digits; ++i) counter.m_numArr.push_back(&HiddenPicture(node, "Digit", "Number/NumberWhite00"));
    // A separator is placed by its right edge, at the edge of the digit after it.
    const auto addDot = [&node](Vec2 pivot) {
        Image& dot = HiddenPicture(node, "Dot", "Number/NumberWhiteComma");
        dot.GetNode().SetPivot(pivot);
        return &dot;
    };
    counter.m_numDot01 = addDot({1, 0.5F});
    // This one is placed on the digits' line, and hangs down to the other's.
    counter.m_numDot02 = addDot({1, 1.125F});
    counter.m_lastImage = &HiddenPicture(node, "Plus", "Number/NumberWhitePlus");
    return counter;
}

}  // namespace solvarra
