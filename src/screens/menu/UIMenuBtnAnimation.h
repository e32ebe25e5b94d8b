#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/kit/Theme.h"

namespace solvarra {

class Button;
class Label;
class QNCanvasGroupAnimation;
class QNScaleBounceAnimation;
class QNTweenAnimation;

/// A button of the menu bar that slides in from below. It can show a count, pulse for attention, and say why it is
/// locked.
class UIMenuBtnAnimation : public Component {
public:
    using OnClickBtnCallback = Action;
    enum class eButtonType { None, Cook, Solvarra, OpenRestaurant, Inventory, FoodList, ReceipeBook, Count };

    /// `Wide` is the next step of the day. `Tile` stands in the market's row, 145 apart, and has a count.
    enum class Shape { Wide, Tile };

    void Build(Node& root, Shape shape, ui::Tone tone, std::string_view icon);

    /// `position` is its home. The callback is kept for every tap.
    void Init(eButtonType buttonType, Vec2 position, OnClickBtnCallback callback);
    void SetText(std::string_view text);
    void RefreshCount(int count, int countMax);

    void PlayAppearAnimation(float delay = 0);
    void PlayDisappaerAnimation(float delay = 0);
    /// Pulses until it is tapped.
    void PlayTutorialAnimation();

    void DisableClick();
    /// Also puts it back home.
    void EnableClick();

private:
    void Awake() override;
    void OnClickBtn();
    void OnClickBtnBlock() const;

    Button* m_btn = nullptr;
    Button* m_btnBlock = nullptr;
    Label* m_text = nullptr;
    /// Only a tile has one.
    Label* m_count = nullptr;
    QNCanvasGroupAnimation* m_canvasAni = nullptr;
    QNTweenAnimation* m_moveAni = nullptr;
    QNScaleBounceAnimation* m_scaleBounceAni = nullptr;

    OnClickBtnCallback m_onClickBtnCallback;
    Vec2 m_initPos;
    eButtonType m_buttonType = eButtonType::None;
};

}  // namespace solvarra
