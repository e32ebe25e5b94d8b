#pragma once

#include <string>
#include <vector>

#include "framework/PopupBase.h"
#include "framework/UpdateManager.h"
#include "framework/anim/PendingActions.h"
#include "screens/tutorial/CharacterMessageData.h"

namespace solvarra {

class Button;
class QNCanvasGroupAnimation;
class QNSpriteAnimation;
class QNTweenAnimation;

/// The guide of the first day: the cat explains the game's current tutorial step, then a finger points at what to tap.
///
/// The title opens it once, and it stays open, unseen between steps. Whoever sees a step done sets the next one in
/// `GameManager` and tells the overlay to appear or disappear.
class TutorialPopup : public PopupBase, public IUpdateable {
public:
    /// Shorthands that tell the open overlay, if there is one.
    static void Appear();
    static void Disappear();
    /// `Appear`, above every popup that has opened since the overlay did.
    static void AppearOnTop();
    /// For the rest of this step, the finger points this far from its usual place.
    static void ShiftFinger(Vec2 offset);

    void Build(Node& root);
    void Show() override;
    void Close() override;
    void QN_OnUpdate() override;

    /// Shows the current step.
    void AppearTutorialAnimation();
    void DisappearTutorialAnimation();
    void OnClickBtnMessage();

private:
    void Awake() override;

    void StartStep();
    void PlayAppearMessageAnimation();
    void PlayMessageAnimation();
    void OnFinishedMessageAnimation();
    void StopTalking();
    void OnFinishedLines();
    void FinishTutorial();
    std::string NextLineKey() const;
    void HideMessage();

    void PlayEmote(const CharacterMessageData& emote);

    void PlayFingerAnimation();

    QNCanvasGroupAnimation* m_iconGroupCanvasAni = nullptr;
    Node* m_fingerShift = nullptr;
    /// Slides; its child is the hand, which is turned the way it points.
    QNTweenAnimation* m_iconFingerTweenAni = nullptr;
    Node* m_iconFinger = nullptr;
    Node* m_messageGroup = nullptr;
    QNCanvasGroupAnimation* m_messageGroupCanvasAni = nullptr;
    Button* m_btnMessage = nullptr;
    QNTweenAnimation* m_iconArrowTweenAni = nullptr;
    QNTweenAnimation* m_descTweenAni = nullptr;
    QNSpriteAnimation* m_characterAni = nullptr;

    /// A step is showing.
    bool m_checkPlay = false;
    /// The number of the next line to type.
    int m_messageIndex = 1;
    /// The line is complete, and a tap goes on.
    bool m_checkBtn = false;
    bool m_isTyping = false;
    /// The start of a step that has a delay.
    PendingActions m_pending;

    bool m_checkTime = false;
    float m_time = 0;
    float m_pauseTime = 0;
    std::vector<CharacterMessageData> m_characterMessageDataList;
    std::size_t m_characterMessageDataSeq = 0;
};

}  // namespace solvarra
