#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

class Button;
class Label;
class QNTweenAnimation;

/// One bar of a chart, standing on its node. A tap shows its value for a moment.
class ReportPopupItem : public Component {
public:
    void Build(Node& root);

    /// The value is also the bar's height.
    void Init(int value, std::string_view text);
    void ChangeValue(int value);

private:
    void Awake() override;
    void OnClick();
    void HideValue();

    Label* m_text = nullptr;
    Button* m_button = nullptr;
    Label* m_sale = nullptr;
    QNTweenAnimation* m_saleAni = nullptr;
    PendingActions m_pending;
    /// The value is showing.
    bool m_checkClick = false;
    int m_value = 0;
};

}  // namespace solvarra
