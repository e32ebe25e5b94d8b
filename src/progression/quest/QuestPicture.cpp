/*
 * Composes a small animated scene from three layers, a subject and two decorations, each an image
 * with a sprite animation on the same node. Build creates the layers and the extra pulse, glow and
 * bob, and has to run first, because the other methods use those pointers unchecked. ShowQuest and
 * ShowGrade begin with Reset, so nothing of the last scene keeps moving, and then fill the layers
 * and start what the new scene needs. Random start times and positions keep the sparkles of
 * several pictures from running in step.
 */
#include "progression/quest/QuestPicture.h"

#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNMoveBounceAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"
#include "platform/Random.h"
#include "progression/GradeBadge.h"

namespace solvarra {
namespace {

constexpr float kFrameTime = 0.1F;
constexpr float kDecorationFrameTime = 0.2F;
constexpr float kDecorationSide = 80;

}  // namespace

void QuestPicture::Build(Node& root) {
    const auto addLayer = [&root](std::string_view name) {
        Image& image = ui::Picture(root, name, {});
        return Layer{&image, &image.GetNode().Add<QNSpriteAnimation>()};
    };
    // The subject is added first, so the decorations are drawn over it.
    m_subject = addLayer("Subject");
    m_first = addLayer("First");
    m_second = addLayer("Second");

    m_subjectPulse = &m_subject.image->GetNode().Add<QNScaleBounceAnimation>();
    m_firstGlow = &m_first.image->GetNode().Add<QNFadeBounceAnimation>();
    // The glow is set up once, as its settings stay the same. The pulse and the bob get theirs
    // just before they play.
    m_firstGlow->Init(0, 0.35F, 1.2F, 0, 1, true);
    m_secondBob = &m_second.image->GetNode().Add<QNMoveBounceAnimation>();
}

void QuestPicture::Layer::Place(Vec2 position, Vec2 size) const {
    image->GetNode().SetLocalPosition(position);
    image->GetNode().SetSize(size);
}

void QuestPicture::Layer::Still(std::string_view art, Vec2 position, Vec2 size) const {
    Place(position, size);
    image->SetSprite(ui::Art(art));
    // No sprite animation is started for a still, so the image has to be switched on here.
    image->SetEnabled(true);
}

// Plays the frames in a square of `side`, without end. With `showsInStartPause` false the layer
// stays hidden until `startPause` is over, which suits a sparkle; a character should stand there
// from the start, hence the default.
void QuestPicture::Layer::Loop(std::string_view art, float frameTime, Vec2 position, float side, float startPause,
                               bool showsInStartPause) const {
    Place(position, {side, side});
    // The frames and the timing are handed over before the animation starts, so it does not begin
    // with those of the last scene.
    frames->SetSpriteImageArr(ui::Frames(art));
    frames->Init(frameTime, startPause, showsInStartPause, true, frameTime);
    frames->PlaySpriteAnimation();
}

// The position is drawn once per call, so the sparkle repeats at the same spot until the picture
// is shown anew. `from` holds the lower bound of each axis and `to` the upper one.
void QuestPicture::Layer::Sparkle(Vec2 from, Vec2 to, float startPause) const {
    const Vec2 position{Random::Float(from.x, to.x), Random::Float(from.y, to.y)};
    Loop("Effect/SparkleBigWhiteEffect", kFrameTime, position, kDecorationSide, startPause, false);
}

// Stops every animation whether or not it was started, so a caller need not know which scene is
// showing.
void QuestPicture::Freeze() {
    for (const Layer& layer : {m_subject, m_first, m_second}) layer.frames->StopSpriteAnimation();
    m_subjectPulse->StopAnimation();
    m_firstGlow->StopAnimation();
    m_secondBob->StopAnimation();
}

void QuestPicture::Reset() {
    Freeze();
    // CookFoodRare tints this layer; without the white, the next decoration on it would inherit
    // that colour.
    m_first.image->SetColor(Color::White());
}

void QuestPicture::ShowQuest(eQuestType type) {
    constexpr std::string_view kChef = "MyCharacter/MyCharacter_StandBy_Front";
    constexpr std::string_view kDish = "Popup/UpgradePopup_Food";
    constexpr std::string_view kArrow = "Popup/QuestPopup_Upgrade";
    constexpr Vec2 kLow{-250, 5};
    constexpr Vec2 kHigh{-250, 10};
    constexpr float kSide = 126;
    constexpr float kDishSide = 128;
    constexpr float kDishFrameTime = 0.3F;
    constexpr float kSparkleGap = 0.3F;

    Reset();
    switch (type) {
        case eQuestType::Connect:
            m_subject.Loop(kChef, kFrameTime, kLow, kSide);
            ShowHearts();
            break;
        case eQuestType::PurchaseFoodItem:
            m_subject.Still("Popup/QuestPopup_PurchaseFoodItem", kLow, {kSide, kSide});
            ShowSparkles(kLow.x, kSparkleGap, true);
            break;
        case eQuestType::CookFood:
            m_subject.Loop(kDish, kDishFrameTime, kLow, kDishSide);
            ShowSparkles(kLow.x, kSparkleGap, false);
            break;
        case eQuestType::CookFoodRare:
            m_subject.Loop(kDish, kDishFrameTime, kLow, kDishSide);
            // The second copy has the same art, place, size and frame time as the subject, so the
            // tinted frames cover the dish exactly while the glow fades them in and out.
            m_first.Loop("Popup/QuestPopup_CookFoodRare", kDishFrameTime, kLow, kDishSide);
            m_first.image->SetColor(Color::Hex(0xEBEB04));
            m_firstGlow->PlayAnimation();
            m_second.Sparkle({-285, -30}, {-160, 40}, Random::Float(0, 1));
            break;
        case eQuestType::OpenRestaurant:
            m_subject.Loop(kChef, kFrameTime, kHigh, kSide);
            m_first.Still("Popup/ReportPopup_Food", {-250, -25}, {72, 72});
            m_second.Still("Icon/IconSweatEffect01", {-250, -20}, {50, 20});
            // The bob starts where the still was just placed, at y -20, and rises 8 units to -12,
            // so the picture does not jump when it begins.
            m_secondBob->Init({-250, -20}, {-250, -12}, 0.6F, 0, 1, true);
            m_secondBob->PlayAnimation();
            break;
        case eQuestType::GetFreeItem:
            m_subject.Loop("MyCharacter_Black/MyCharacter_Black_StandBy_Front", kFrameTime, kHigh, kSide);
            ShowHearts();
            break;
        case eQuestType::Customer:
            m_subject.Loop("Character/Character02_StandBy_Front", kFrameTime, kHigh, kSide);
            ShowSparkles(kHigh.x, kSparkleGap, false);
            break;
        case eQuestType::Upgrade:
            m_subject.Loop(kChef, kFrameTime, kLow, kSide);
            m_first.Loop(kArrow, kDecorationFrameTime, {-210, 40}, kDecorationSide);
            m_second.Loop(kArrow, kDecorationFrameTime, {-285, -30}, kDecorationSide);
            break;
        case eQuestType::PinkCat:
            m_subject.Loop("MyCharacter_Pink/MyCharacter_Pink_StandBy_Front", kFrameTime, kLow, kSide);
            ShowHearts();
            break;
        default: break;
    }
}

void QuestPicture::ShowGrade(eRestaurantGradeType grade, float sparkleX) {
    constexpr float kSparkleGap = 0.2F;
    Reset();
    SetRestaurantGradeImages(grade);
    ShowSparkles(sparkleX, kSparkleGap, true);
}

void QuestPicture::SetRestaurantGradeImages(eRestaurantGradeType grade) {
    struct Mascot {
        std::string_view walk;
        Vec2 position;
        float side;
    };
    // The grades below the medals, in order.
    static constexpr Mascot kMascots[] = {{"Animals_Chick/Chick_Blue_Walk", {-225, 30}, 176},
                                          {"Animals_Chicken/Chicken_Blue_Walk", {-225, 15}, 144},
                                          {"Animals_Calf/Calf_Pink_Walk", {-235, 50}, 224},
                                          {"Animals_Cow/Cow_Pink_Walk", {-225, 40}, 192}};

    if (grade < eRestaurantGradeType::Bronze) {
        // The index is the distance from Chick, so the table needs one entry for each grade from
        // Chick up to the one before Bronze, in the order of the enum. A grade two above Chick
        // takes the third entry, the calf. A grade below Chick must not get here.
        const Mascot& mascot = kMascots[ToInt(grade) - ToInt(eRestaurantGradeType::Chick)];
        // The random pause, up to one second, keeps the mascots of neighbouring rows from walking
        // in step. They are visible while they wait.
        m_subject.Loop(mascot.walk, kFrameTime, mascot.position, mascot.side, Random::Float(0, 1));
        return;
    }
    m_subject.Still(GradeBadgeArt(grade), {-230, 5}, {140, 140});
    // One setting is drawn anew for each badge, so that medals in several rows do not beat
    // together.
    m_subjectPulse->Init(1, 1.1F, 1, Random::Float(3, 4), 2, true, 3);
    m_subjectPulse->PlayAnimation();
}

void QuestPicture::ShowHearts() {
    m_first.Loop("Icon/IconHeart04", kDecorationFrameTime, {-210, 45}, kDecorationSide);
    m_second.Loop("Icon/IconHeart04", kDecorationFrameTime, {-285, -35}, kDecorationSide);
}

// Scatters one sparkle to the upper right of `x` and one to the lower left, the second following
// `gap` seconds after the first. For `x` -250 the upper one lies between -235 and -200, the lower
// one between -285 and -250. With a start of 0.4, a gap of 0.3 and `upperFirst`, the upper one
// waits 0.4 seconds and the lower one 0.7.
void QuestPicture::ShowSparkles(float x, float gap, bool upperFirst) {
    const float start = Random::Float(0, 1);
    m_first.Sparkle({x + 15, 15}, {x + 50, 40}, upperFirst ? start : start + gap);
    m_second.Sparkle({x - 35, -30}, {x, -10}, upperFirst ? start + gap : start);
}

}  // namespace solvarra
