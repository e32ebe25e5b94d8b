#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/NamedEnum.h"
#include "framework/anim/QNAnimation.h"

namespace solvarra {

class Image;

/// The colour of a number's digits; part of their sprites' names.
NAMED_ENUM(eNumberImageType, None, NumberBlack, NumberRed, NumberWhite, Count);

NAMED_ENUM(eAnchorType, None = 0, Top = 10, Bottom = 20, Center = 30, Left = 40, Right = 50, LeftTop = 60,
           LeftBottom = 70, RightTop = 80, RightBottom = 90, Count = 91);

/// Shows a number of up to seven digits with a sprite for each, and counts it up or down.
class QNNumberImageAnimation : public QNAnimation {
public:
    static constexpr float PAUSE_TIME = 0.05F;
    /// The gap that is left for a separator.
    static constexpr float ADD_DOT_SPACE = 20;
    static constexpr int kMostDigits = 7;

    /// Makes a counter with its digits, separators and plus mark.
    static QNNumberImageAnimation& Create(Node& parent, std::string_view name, Vec2 position,
                                          eAnchorType anchor = eAnchorType::Left, int digits = kMostDigits);

    /// Shows the number at once.
    void Init(eNumberImageType type, int number);
    /// A count that is under way goes on from the number it shows.
    void PlayCountAnimation(eNumberImageType type, int prevNum, int nextNum, float delay = 0);
    /// Shows all nines and the plus mark, for a number too large to show.
    void EnableOverNumberPlus();
    void DisableOverNumberPlus() { m_checkOverNumber = false; }
    void SetOnFinishedAnimationCallback(Action callback) { m_onFinishedAnimationCallback = std::move(callback); }

    eAnchorType m_anchorType = eAnchorType::Left;
    /// The digits' images, ones first. Like the others, they are children of the node.
    std::vector<Image*> m_numArr;
    /// Optional: the separators of the thousands and the millions, a sign before the number, and the plus mark.
    Image* m_numDot01 = nullptr;
    Image* m_numDot02 = nullptr;
    Image* m_prevImage = nullptr;
    Image* m_lastImage = nullptr;

private:
    void Advance() override;

    eNumberImageType m_type = eNumberImageType::None;
    int m_prevNum = 0;
    int m_currNum = 0;
    int m_nextNum = 0;
    int m_gapOfNum = 1;
    bool m_checkOverNumber = false;
};

}  // namespace solvarra
