#include "framework/TapToClosePopup.h"

#include "framework/SoundManager.h"
#include "framework/anim/QNBGAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {
namespace {

constexpr float kTapLockSeconds = 0.5F;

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
    m_closeText->SetActive(true);
}

void TapToClosePopup::DisableBtnClick() {
    m_btnBackgroundBlock->SetInteractable(false);
    m_closeText->SetActive(false);
}

void TapToClosePopup::BuildTapToClose(Node& background, Node& hintParent, Vec2 hintPosition) {
    m_btnBackgroundBlock = &background.Add<Button>();
    m_btnBackgroundBlock->SetOnClick({this, &TapToClosePopup::Close});
    m_closeText = &ui::Text(hintParent, "CloseText", hintPosition, {640, 56}, ui::kOutlined.Size(34), "CloseToTouch");
}

Node& TapToClosePopup::BuildWindow(Node& root, Vec2 size, Vec2 position) {
    Node& panel = BuildDialog(root, size, position);
    BuildTapToClose(m_backgroundBlackAni->GetNode(), *panel.Parent(), {0, -size.y / 2 - 50});
    return panel;
}

Node& TapToClosePopup::BuildCard(Node& root, Vec2 size, Vec2 position) {
    Node& panel = BuildWindow(root, size, position);
    panel.GetGraphic()->SetTakesTaps(false);
    return panel;
}

}  // namespace solvarra
