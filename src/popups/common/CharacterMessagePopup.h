#pragma once

#include <string>
#include <string_view>

#include "framework/PopupBase.h"
#include "state/GameTypes.h"

namespace solvarra {

class Button;
class Image;
class Label;
class QNCanvasGroupAnimation;
class QNMoveAnimation;
class QNSpriteAnimation;
class QNTweenAnimation;

/// The player's cat with one line to say. Call `Init`, then one of the three ways of appearing.
class CharacterMessagePopup : public PopupBase {
public:
    void Build(Node& root);
    void Show() override;
    void Close() override;

    void Init(std::string_view desc, eCharacterMessageType type);
    /// Slides across the screen, which stays usable.
    void PlayPassingAnimation();
    /// Types the line and leaves by itself.
    void PlayAppearAnimation();
    /// Types the line and waits for a tap.
    void PlayAppearAnimation_NOTDisappear();
    void PlayDisappearAnimation();

private:
    void Awake() override;
    void OnFinishedPassingAppearAnimation();
    void PlayPassingAwayAnimation();
    void Slide(Vec2 from, Vec2 to, Action onArrived);
    void StartTalking();
    void EnableBtnClick();

    /// Dims the screen and takes its taps, except while the cat is only passing.
    Image* m_btnBackgroundImg = nullptr;
    Button* m_btnBackgroundBlock = nullptr;
    Label* m_closeText = nullptr;
    Node* m_groupRT = nullptr;
    QNCanvasGroupAnimation* m_canvasGroupAni = nullptr;
    QNMoveAnimation* m_moveAni = nullptr;
    Label* m_text = nullptr;
    QNTweenAnimation* m_textAni = nullptr;
    QNSpriteAnimation* m_characterEmoteAni = nullptr;
    std::string m_desc;
};

}  // namespace solvarra
