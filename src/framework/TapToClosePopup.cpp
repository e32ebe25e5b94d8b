#include "framework/TapToClosePopup.h"

#include <algorithm>

#include "engine/text/TextEngine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNBGAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {
namespace {

constexpr float kTapLockSeconds = 0.5F;
constexpr Vec2 kHintPadding{56, 22};
constexpr float kHintMinWidth = 360;
/// The menu's buttons stand below this, and have their captions at the other.
constexpr float kMenuTop = -570;
constexpr float kMenuCaptions = -690;

}  // namespace

void TapToClosePopup::Show() {
    PopupBase::Show();
    DisableBtnClick();
    After(kTapLockSeconds, {this, &TapToClosePopup::EnableBtnClick});
}

void TapToClosePopup::Close() {
    if (!IsOpen()) return;
    SoundManager::Instance().PlayEffect_Button();
    DisableBtnClick();
    PopupBase::Close();
}

void TapToClosePopup::EnableBtnClick() {
    m_btnBackgroundBlock->SetInteractable(true);
    RefreshHint();
}

void TapToClosePopup::DisableBtnClick() {
    m_btnBackgroundBlock->SetInteractable(false);
    RefreshHint();
}

void TapToClosePopup::RefreshHint() {
    const bool shows = m_btnBackgroundBlock->IsInteractable() && !IsCovered();
    m_closeHint->SetActive(shows);
    if (!shows) return;
    // The plate fits the words of the language in force, and is never so short that it hides only parts of the words
    // of the menu's buttons behind it.
    const Vec2 size = m_closeText->Measure().size + kHintPadding;
    m_closeHint->SetSize({std::max(size.x, kHintMinWidth), size.y});
}

void TapToClosePopup::BuildTapToClose(Node& background, Node& hintParent, Vec2 hintPosition) {
    m_btnBackgroundBlock = &background.Add<Button>();
    m_btnBackgroundBlock->SetOnClick({this, &TapToClosePopup::Close});
    m_closeHint = &ui::Picture(hintParent, "CloseHint", "Kit/Shade", hintPosition).GetNode();
    m_closeText = &ui::Text(*m_closeHint, "CloseText", {0, 2}, {640, 56}, ui::kOutlined.Size(34), "CloseToTouch");
}

Node& TapToClosePopup::BuildWindow(Node& root, Vec2 size, Vec2 position, Hint hint) {
    Node& panel = BuildDialog(root, size, position);
    if (hint == Hint::Inside) {
        // Centred in the room at the foot, a little above the panel's lip.
        constexpr float kLip = 4;
        BuildTapToClose(m_backgroundBlackAni->GetNode(), panel, {0, -size.y / 2 + kHintRoom / 2 + kLip});
        m_closeHint->Get<Image>()->SetTakesTaps(true);
        m_closeHint->Add<Button>().SetOnClick({this, &TapToClosePopup::Close});
        return panel;
    }
    constexpr float kBelowPanel = 50;
    const float hintY = -size.y / 2 - kBelowPanel;
    BuildTapToClose(m_backgroundBlackAni->GetNode(), *panel.Parent(), {0, hintY});
    if (position.y + hintY < kMenuTop) PlaceHintOverMenuCaptions();
    return panel;
}

void TapToClosePopup::PlaceHintOverMenuCaptions() {
    m_closeHint->SetLocalPosition({0, kMenuCaptions - m_closeHint->Parent()->LocalPosition().y});
}

Node& TapToClosePopup::BuildCard(Node& root, Vec2 size, Vec2 position, Hint hint) {
    Node& panel = BuildWindow(root, size, position, hint);
    panel.GetGraphic()->SetTakesTaps(false);
    return panel;
}

}  // namespace solvarra
