/*
 * Takes a reusable popup through its showings, from open through closing to closed. BeginShowing
 * numbers each showing, Close starts the exit and CloseConfirm ends it. Delayed actions and
 * PopupShowing compare that number, so that leftovers of one showing cannot act on the next.
 */
#include "framework/PopupBase.h"

#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/anim/QNBGAnimation.h"
#include "framework/anim/QNPopupAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {
namespace {

constexpr float kDimInSeconds = 0.2F;
constexpr float kDimOutSeconds = 0.3F;

}  // namespace

void PopupBase::BeginShowing() {
    m_state = State::Open;
    ++m_showing;
    m_inFront = false;
    if (m_closingBlock) m_closingBlock->SetActive(false);
}

void PopupBase::Show() {
    // The popup is reused, so flags set during its last showing must be put back.
    m_checkCloseBackBtn = true;
    m_checkOnFinishedAppear = true;
    m_checkStayOnTop = false;
    m_checkBackKeyPassesOver = false;
    m_checkBackKeyWaits = false;
    if (m_backgroundBlackAni) m_backgroundBlackAni->PlayAppearAnimation(kDimInSeconds);
    if (m_backgroundGroupAni) m_backgroundGroupAni->PlayAppearAnimation();
}

void PopupBase::Close() {
    if (!IsOpen()) return;
    // Without a group there is no exit animation to wait for.
    if (!m_backgroundGroupAni) {
        CloseConfirm();
        return;
    }
    m_state = State::Closing;
    if (m_backgroundBlackAni) {
        // Made at the first animated close and kept; BeginShowing hides it again.
        if (!m_closingBlock) m_closingBlock = &ui::Blocker(GetNode(), "ClosingBlock");
        m_closingBlock->SetActive(true);
        m_backgroundBlackAni->PlayDisappearAnimation(kDimOutSeconds);
    }
    m_backgroundGroupAni->PlayDisappearAnimation();
    m_backgroundGroupAni->SetOnFinishedCallback({this, &PopupBase::CloseConfirm});
}

void PopupBase::CloseConfirm() {
    // The state is already Closed when the callback runs, so a second call ends here.
    if (std::exchange(m_state, State::Closed) == State::Closed) return;
    // If showing 4 closes and the callback opens showing 5, the numbers differ and the popup stays
    // visible.
    const int showing = m_showing;
    m_closeCallback.RunOnce();
    // The callback may have shown this very popup again.
    if (showing != m_showing) return;
    SetActive(false);
    PopupManager::Instance().RemovePopup(GetNode().Name());
}

void PopupBase::SetCovered(bool covered) {
    if (std::exchange(m_covered, covered) != covered) OnCoveredChanged();
}

void PopupBase::After(float seconds, Action action) {
    QNTimerController::Instance().PlayTimerAnimation(seconds,
                                                     {this, [this, showing = m_showing, action = std::move(action)] {
                                                          if (IsOpen() && showing == m_showing) action();
                                                      }});
}

void PopupShowing::Close() {
    PopupBase* popup = std::exchange(m_popup, nullptr).Get();
    // A handle to showing 1 does nothing once the popup is at showing 2.
    if (popup && popup->m_showing == m_showing) popup->Close();
}

Node& PopupBase::BuildDim(Node& root) {
    Node& dim = ui::Dim(root, "Background").GetNode();
    m_backgroundBlackAni = &dim.Add<QNBGAnimation>();
    return dim;
}

Node& PopupBase::BuildGroup(Node& root, Vec2 position) {
    Node& group = root.AddChild("Group", position);
    m_backgroundGroupAni = &group.Add<QNPopupAnimation>();
    return group;
}

Node& PopupBase::BuildDialog(Node& root, Vec2 size, Vec2 position) {
    // The dim is added before the group so that it lies behind the panel and leaves its buttons
    // their taps.
    BuildDim(root);
    return ui::Panel(BuildGroup(root, position), "Panel", {}, size);
}

}  // namespace solvarra
