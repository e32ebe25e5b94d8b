#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class Image;
class Label;
class QNScaleBounceAnimation;
class QNSparkleAnimation;
class QNSpriteAnimation;
class RankingData;

/// One player on a leaderboard: rank, name, score, and the picture of the grade that the score reaches.
class RankingPopupItem : public Component {
public:
    static constexpr float ITEM_HEIGHT = 180;

    /// Which of the eight row colours, from 1, the row at this place in its list has.
    static int BoxNumber(int seq);

    void Build(Node& root);
    void Init(int seq, const RankingData& data);
    void Init_MyRanking(const RankingData& data);
    /// The player's own row while they have no score.
    void SetDefaultData();

private:
    void ShowData(const RankingData& data);
    void ShowGrade(int grade);
    void PlacePicture(Vec2 position, float side);
    void ShowOwnBox();

    Image* m_boxImg = nullptr;
    Image* m_img = nullptr;
    QNSpriteAnimation* m_imgAni = nullptr;
    QNScaleBounceAnimation* m_imgScaleAni = nullptr;
    QNSparkleAnimation* m_sparkleAni = nullptr;
    Label* m_rank = nullptr;
    Label* m_name = nullptr;
    Label* m_score = nullptr;
};

}  // namespace solvarra
