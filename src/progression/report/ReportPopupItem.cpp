/*
 * Draws one chart bar whose height is its value, and shows the number for a while when the bar is
 * tapped. Init sets value, caption and height and ends hidden; OnClick shows the number and leaves
 * m_pending to fade it, after which HideValue allows the next tap.
 */
#include "progression/report/ReportPopupItem.h"

#include "engine/core/Format.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {

void ReportPopupItem::Build(Node& root) {
    constexpr Vec2 kLabelSize{110, 42};
    Image& bar = ui::Picture(root, "Bar", "Kit/Round");
    bar.SetColor(ui::kGold);
    // With the pivot on the bottom edge, a change of height makes the bar grow upward from its
    // node.
    bar.GetNode().SetPivot({0.5F, 0});
    m_button = &ui::MakeButton(bar);
    m_text = &ui::Text(root, "Caption", {0, -25}, kLabelSize, ui::kQuiet);
    m_sale = &ui::Text(bar.GetNode(), "Value", {0, 25}, kLabelSize, ui::kOutlined.Size(30));
    m_sale->GetNode().SetAnchor({0.5F, 1});
    m_saleAni = &m_sale->GetNode().Add<QNTweenAnimation>();
}

void ReportPopupItem::Awake() {
    m_button->SetOnClick({this, &ReportPopupItem::OnClick});
}

void ReportPopupItem::Init(int value, std::string_view text) {
    m_value = value;
    m_text->SetText(text);
    m_sale->SetText(Format("{0:n0}", value));
    ChangeValue(value);
    // Cancelled before hiding, or a timer from an earlier tap could fade the number of a later
    // one.
    m_pending.Cancel();
    HideValue();
}

void ReportPopupItem::ChangeValue(int value) {
    constexpr float kBarWidth = 70;
    m_button->GetNode().SetSize({kBarWidth, static_cast<float>(value)});
}

void ReportPopupItem::OnClick() {
    constexpr float kShownSeconds = 2;
    // Zero is tested first, so an empty bar never sets the flag. The exchange sets it and turns
    // away taps while the number is showing.
    if (m_value <= 0 || std::exchange(m_checkClick, true)) return;
    m_sale->SetActive(true);
    m_sale->SetAlpha(1);
    m_pending.After(kShownSeconds, [this] {
        m_saleAni->PlayDisappearAnimation();
        m_saleAni->SetOnFinishedCallback({this, &ReportPopupItem::HideValue});
    });
}

void ReportPopupItem::HideValue() {
    m_sale->SetActive(false);
    m_checkClick = false;
}

}  // namespace solvarra
