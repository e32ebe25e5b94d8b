#pragma once

#include <array>
#include <vector>

#include "framework/PopupBase.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Button;
class Image;
class ItemPicture;
class Label;
class QNCanvasGroupAnimation;
class QNFadeAnimation;
class QNMoveAnimation;
class QNPaperAnimation;
class QNRotationAnimation;
class QNScaleAnimation;
class QNScaleBounceAnimation;
class QNSpriteAnimation;
class ServingFacts;

/// Celebrates a cooked dish; the better its grade, the bigger the show. Only its Confirm button closes it.
class CookEffectPopup : public PopupBase {
public:
    /// Gets the dish's number, count and grade.
    using OnClickCloseCallback = Callback<int, int, eFoodGradeType>;

    void Build(Node& root);
    void Show() override;
    void Close() override;

    /// `checkExist` tells whether the recipe book has the dish in this grade already.
    void Init(int foodIndex, int foodCount, int price, eFoodGradeType gradeType, bool checkExist,
              OnClickCloseCallback callback);
    void OnClickShare();
    void OnClickClose();

private:
    struct BackLight {
        QNRotationAnimation* rotation = nullptr;
        QNCanvasGroupAnimation* fade = nullptr;
    };

    struct SpriteEffect {
        QNSpriteAnimation* frames = nullptr;
        QNMoveAnimation* move = nullptr;
    };

    void Awake() override;
    bool IsRare() const { return m_foodGradeType > eFoodGradeType::Normal; }
    void PlayBackLights();
    void PlayDish();
    void PlayCelebration();
    void PlayAppearDescGroupAnimation();
    void PlayResultEffectSound();
    void StopConfetti();
    void ShowButtons(bool shown);

    void BuildDish(Node& parent);
    void BuildDetails(Node& parent);
    void BuildCelebration(Node& parent);

    QNCanvasGroupAnimation* m_canvasGroupAni = nullptr;
    /// The last of these, and of the confetti, is only for rare dishes.
    std::array<BackLight, 2> m_backEffectArr{};
    std::array<QNPaperAnimation*, 3> m_paperAniArr{};
    std::vector<SpriteEffect> m_effectArr;

    QNScaleAnimation* m_foodGroupAni = nullptr;
    Image* m_box = nullptr;
    QNFadeAnimation* m_boxFadeAni = nullptr;
    ItemPicture* m_picture = nullptr;
    Label* m_foodCountText = nullptr;
    QNScaleBounceAnimation* m_newBoxAni = nullptr;

    QNCanvasGroupAnimation* m_descGroupAni = nullptr;
    Label* m_name = nullptr;
    ServingFacts* m_facts = nullptr;
    Button* m_btnShare = nullptr;
    Button* m_btnConfirm = nullptr;

    int m_foodIndex = 0;
    int m_foodCount = 0;
    eFoodGradeType m_foodGradeType = eFoodGradeType::Normal;
    bool m_checkExist = false;
    bool m_confirmed = false;
    OnClickCloseCallback m_onClickCloseCallback;
};

}  // namespace solvarra
