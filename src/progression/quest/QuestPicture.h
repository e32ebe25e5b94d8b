#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "state/goals/GoalTypes.h"

namespace solvarra {

class Image;
class QNFadeBounceAnimation;
class QNMoveBounceAnimation;
class QNScaleBounceAnimation;
class QNSpriteAnimation;

/// The lively picture at the left of a quest's or a grade's row: a subject and two decorations, placed in the row.
class QuestPicture : public Component {
public:
    void Build(Node& root);

    void ShowQuest(eQuestType type);
    /// The sparkles appear to both sides of `sparkleX`.
    void ShowGrade(eRestaurantGradeType grade, float sparkleX);
    /// Stops all that moves.
    void Freeze();

private:
    struct Layer {
        Image* image = nullptr;
        QNSpriteAnimation* frames = nullptr;

        void Place(Vec2 position, Vec2 size) const;
        void Still(std::string_view art, Vec2 position, Vec2 size) const;
        void Loop(std::string_view art, float frameTime, Vec2 position, float side, float startPause = 0,
                  bool showsInStartPause = true) const;
        /// Somewhere between two corners.
        void Sparkle(Vec2 from, Vec2 to, float startPause) const;
    };

    void Reset();
    void SetRestaurantGradeImages(eRestaurantGradeType grade);
    void ShowHearts();
    void ShowSparkles(float x, float gap, bool upperFirst);

    Layer m_subject;
    Layer m_first;
    Layer m_second;
    QNScaleBounceAnimation* m_subjectPulse = nullptr;
    QNFadeBounceAnimation* m_firstGlow = nullptr;
    QNMoveBounceAnimation* m_secondBob = nullptr;
};

}  // namespace solvarra
