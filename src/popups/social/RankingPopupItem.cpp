/*
 * Fills one leaderboard row. List rows take their colours from their place, while the player's own
 * row takes a special box; both then pass through ShowData, which writes the texts and derives the
 * grade from the score. ShowGrade picks an animated mascot below the medals, or a bouncing,
 * sparkling badge from the first medal up. Rows can be filled again and again, so whatever an
 * earlier grade left running is stopped first.
 */
#include "popups/social/RankingPopupItem.h"

#include <algorithm>
#include <limits>

#include "framework/LocalizeManager.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"
#include "platform/Random.h"
#include "progression/GradeBadge.h"
#include "state/GameManager.h"
#include "state/goals/RankingData.h"

namespace solvarra {
namespace {

struct RowColors {
    Color box;
    Color text;
};

constexpr RowColors kRowColors[] = {
    {Color::Hex(0xFFDEDA), Color::Hex(0x905C5D)}, {Color::Hex(0xE0F5D2), Color::Hex(0x67835C)},
    {Color::Hex(0xDCE6FF), Color::Hex(0x616498)}, {Color::Hex(0xF2DEFF), Color::Hex(0x774D8B)},
    {Color::Hex(0xFFDFF0), Color::Hex(0x905372)}, {Color::Hex(0xFFF3C8), Color::Hex(0x8F744C)},
    {Color::Hex(0xD6F5F4), Color::Hex(0x5D7D7C)}, {Color::Hex(0xE6E0FF), Color::Hex(0x6A5994)},
};

struct Mascot {
    std::string_view frames;
    Vec2 position;
    float side;
};

/// By grade, from none up to the last below the medals.
constexpr Mascot kMascots[] = {{"MyCharacter/MyCharacter_StandBy_Front", {-130, 5}, 144},
                               {"Animals_Chick/Chick_Blue_Walk", {-130, 30}, 176},
                               {"Animals_Chicken/Chicken_Blue_Walk", {-130, 15}, 144},
                               {"Animals_Calf/Calf_Pink_Walk", {-140, 50}, 224},
                               {"Animals_Cow/Cow_Pink_Walk", {-130, 40}, 192}};
// Grades from this one on show a badge. kMascots is indexed by grade directly, so it needs one
// entry, in enum order, for each grade below.
constexpr int kFirstMedal = ToInt(eRestaurantGradeType::Bronze);
constexpr float kBadgeSide = 140;

}  // namespace

int RankingPopupItem::BoxNumber(int seq) {
    constexpr int kFirst = 5;
    constexpr int kCount = std::ssize(kRowColors);
    // Counting starts at colour 5, and a negative place is treated as 0. Places 0 to 3 thus get
    // colours 5 to 8 and return on the next line.
    const int number = std::max(seq, 0) + kFirst;
    if (number <= kCount) return number;
    // Each round through the colours is shifted by one against the last.
    const int shifted = number % kCount + number / kCount - 1;
    // Place 4 has number 9, so shifted is 1 + 1 - 1 = 1 and the colour is 1. Place 11 has number
    // 16, so shifted is 0 + 2 - 1 = 1 and the colour is 1 again. As shifted is at least 1 here,
    // the result stays within 1 to 8, and Init can subtract 1 to index kRowColors.
    return (shifted - 1) % kCount + 1;
}

void RankingPopupItem::Init(int seq, const RankingData& data) {
    const RowColors& colors = kRowColors[BoxNumber(seq) - 1];
    m_boxImg->SetColor(colors.box);
    for (Label* label : {m_rank, m_name, m_score}) label->SetColor(colors.text);
    ShowData(data);
}

void RankingPopupItem::Init_MyRanking(const RankingData& data) {
    ShowOwnBox();
    ShowData(data);
}

void RankingPopupItem::SetDefaultData() {
    ShowOwnBox();
    m_rank->SetText("-");
    m_name->SetText(Localize("UIMenu_Ranking_MyRestaurant"));
    m_score->SetText(Localize("UIMenu_Ranking_NoScore"));
    PlacePicture({-130, 0}, kBadgeSide);
    m_imgAni->SetSpriteImageArr(ui::Frames(kMascots[0].frames));
    m_imgAni->PlaySpriteAnimation();
}

void RankingPopupItem::ShowOwnBox() {
    m_boxImg->SetSprite(ui::Art("Common/UITopBox02_SpecialDay"));
}

void RankingPopupItem::ShowData(const RankingData& data) {
    // A negative rank is shown as a dash, but 0 is written as a number.
    m_rank->SetText(data.rank() < 0 ? "-" : Format("{0:#,##0}", data.rank()));
    // Only a local player has no name.
    m_name->SetText(data.name().empty() ? Localize("UIMenu_Ranking_MyRestaurant") : data.name());
    m_score->SetText(Format("{0:#,##0}", data.score()));
    // The grade lookup takes an int, while scores have 64 bits. A score of 3,000,000,000 is looked
    // up as 2,147,483,647 instead of turning negative in the cast; the label above still shows it
    // in full.
    const auto sales = static_cast<int>(std::clamp<std::int64_t>(data.score(), 0, std::numeric_limits<int>::max()));
    ShowGrade(ToInt(GameManager::Instance().GetRestaurantGradeType(sales)));
}

void RankingPopupItem::ShowGrade(int grade) {
    constexpr float kFrameTime = 0.1F;
    // The flipbook draws into the same image that carries the badge, so left running it would
    // replace the badge with mascot frames.
    m_imgAni->StopSpriteAnimation();
    m_imgScaleAni->StopAnimation();
    m_sparkleAni->StopSparkleAnimation();
    m_sparkleAni->SetActive(grade >= kFirstMedal);

    if (grade < kFirstMedal) {
        const Mascot& mascot = kMascots[grade];
        PlacePicture(mascot.position, mascot.side);
        m_imgAni->Init(kFrameTime, Random::Float(0, 1), true, true, kFrameTime);
        m_imgAni->SetSpriteImageArr(ui::Frames(mascot.frames));
        m_imgAni->PlaySpriteAnimation();
        return;
    }
    m_img->SetSprite(ui::Art(GradeBadgeArt(static_cast<eRestaurantGradeType>(grade))));
    // Build puts the sparkle at this same position, as a child of the row and not of the picture.
    // Moving the badge here alone would leave the sparkle behind.
    PlacePicture({-130, 5}, kBadgeSide);
    m_imgScaleAni->Init(1, 1.1F, 1, Random::Float(3, 4), 2, true, 3);
    m_imgScaleAni->PlayAnimation();
    // The higher the medal, the more it sparkles.
    m_sparkleAni->Init(1.5F - 0.2F * static_cast<float>(grade - kFirstMedal), Random::Float(2, 3));
    // The first value given to Init falls by 0.2 with each medal: 1.5 for the first, 1.3 for the
    // second, 1.1 for the third.
    m_sparkleAni->PlaySparkleAnimation();
}

void RankingPopupItem::PlacePicture(Vec2 position, float side) {
    m_img->GetNode().SetLocalPosition(position);
    m_img->GetNode().SetSize({side, side});
}

}  // namespace solvarra
