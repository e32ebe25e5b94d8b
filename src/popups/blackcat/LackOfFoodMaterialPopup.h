#pragma once

#include <string>

#include "framework/PopupBase.h"

namespace solvarra {

class Button;
class Label;
class QNCanvasGroupAnimation;
class QNSpriteAnimation;
class QNTweenAnimation;

/// What the black cat has to say to a player with no gold and no goods, one line a tap. The back key does not close it.
class LackOfFoodMaterialPopup : public PopupBase {
public:
    /// The first line is called from the stall; the popup goes on from the second for as long as there are more.
    static std::string LineKey(int number);

    void Build(Node& root);
    void Show() override;
    void Close() override;

private:
    void Awake() override;
    void PlayMessageAnimation();
    void OnFinishedMessageAnimation();
    void OnClickBtnMessage();
    void HideArrow();

    QNCanvasGroupAnimation* m_messageGroupCanvasAni = nullptr;
    Button* m_btnMessage = nullptr;
    QNTweenAnimation* m_iconArrowTweenAni = nullptr;
    Label* m_desc = nullptr;
    QNTweenAnimation* m_descTweenAni = nullptr;
    QNSpriteAnimation* m_characterAni = nullptr;

    /// The number of the next line.
    int m_messageIndex = 1;
    /// The line is complete, and a tap goes on.
    bool m_checkBtn = false;
};

}  // namespace solvarra
