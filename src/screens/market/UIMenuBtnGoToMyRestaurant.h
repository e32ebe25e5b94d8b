#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

class Button;
class Label;
class QNCanvasGroupAnimation;
class QNTweenAnimation;

/// The way home from the market. Nobody leaves with an empty basket: those who can buy are told to, and those who
/// cannot get the black cat's help.
class UIMenuBtnGoToMyRestaurant : public Component {
public:
    using OnClickBtnCallback = Action;

    void Build(Node& root);
    /// At home, unseen and not clickable.
    void Init();

    /// It becomes clickable when it has arrived.
    void PlayAppearAnimation();
    void PlayDisappaerAnimation();
    void DisableClick();
    /// Runs each time the player has decided to leave.
    void SetOnClickBtnCallback(OnClickBtnCallback callback) { m_onClickBtnCallback = std::move(callback); }

private:
    void Awake() override;
    void OnArrived();
    void OnClickBtn();
    void OnClickBtnConfirm() const { m_onClickBtnCallback(); }

    Button* m_btn = nullptr;
    Label* m_text = nullptr;
    QNCanvasGroupAnimation* m_canvasAni = nullptr;
    QNTweenAnimation* m_moveAni = nullptr;
    OnClickBtnCallback m_onClickBtnCallback;
};

}  // namespace solvarra
