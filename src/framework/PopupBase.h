#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class QNBGAnimation;
class QNPopupAnimation;

/// The base of every dialog, card and effect overlay. `PopupManager` makes one from its template, shows it, and keeps
/// it after it has closed for the next showing. Each showing closes once.
class PopupBase : public Component {
public:
    using CloseCallback = Action;

    virtual void Show();
    virtual void Close();
    /// The end of closing: runs the close callback and hides the popup.
    void CloseConfirm();

    /// Runs once, when the popup has finished closing.
    void SetCloseCallback(CloseCallback callback) { m_closeCallback = std::move(callback); }

    bool checkCloseBackBtn() const { return m_checkCloseBackBtn; }
    bool checkOnFinishedAppear() const { return m_checkOnFinishedAppear; }
    bool checkStayOnTop() const { return m_checkStayOnTop; }
    bool checkBackKeyPassesOver() const { return m_checkBackKeyPassesOver; }
    bool checkBackKeyWaits() const { return m_checkBackKeyWaits; }
    /// Shown, and not yet told to close.
    bool IsOpen() const { return m_state == State::Open; }
    /// Whether a popup that dims the screen has opened above this one, and so takes the taps meant for it.
    bool IsCovered() const { return m_covered; }

protected:
    /// Runs the action after the delay, unless this showing has begun to close by then.
    void After(float seconds, Action action);
    /// When `IsCovered` has changed.
    virtual void OnCoveredChanged() {}

    // For templates.

    /// The dimmed background, which stops every tap.
    Node& BuildDim(Node& root);
    /// The group that bounces in and out.
    Node& BuildGroup(Node& root, Vec2 position = {});
    /// Both, and a cream panel in the group. Returns the panel.
    Node& BuildDialog(Node& root, Vec2 size, Vec2 position = {});

    /// Whether the popup goes onto the back stack; clear it after the base's `Show` to stay off.
    bool m_checkCloseBackBtn = true;
    /// Whether the back key may close it now.
    bool m_checkOnFinishedAppear = true;
    /// Whether it stays above the popups that open after it, for as long as it is open: a message that the player
    /// must see, such as the news that the game could not be saved. Only one shown in front, the question to leave,
    /// goes above it. Set it after the base's `Show`.
    bool m_checkStayOnTop = false;
    /// Whether the back key passes over it to the window beneath, as over an effect or the guide's overlay. A popup
    /// that it does not pass over stops it, closed or not, so that nothing closes unseen under a question. Set it
    /// after the base's `Show`.
    bool m_checkBackKeyPassesOver = false;
    /// Whether the back key waits while it is open, as under a wait whose answer goes to the window beneath: it closes
    /// nothing beneath it, and over no window at all asks to leave as over an effect. Set it after the base's `Show`.
    bool m_checkBackKeyWaits = false;

    QNBGAnimation* m_backgroundBlackAni = nullptr;
    QNPopupAnimation* m_backgroundGroupAni = nullptr;

private:
    friend class PopupManager;
    friend class PopupShowing;

    enum class State { Closed, Open, Closing };

    void BeginShowing();
    bool Dims() const { return m_backgroundBlackAni != nullptr; }
    void SetCovered(bool covered);

    CloseCallback m_closeCallback;
    State m_state = State::Closed;
    int m_showing = 0;
    bool m_covered = false;
    /// Opened to stay in front of every popup that opens while it is open.
    bool m_inFront = false;
    /// Covers the panel while it shrinks away, so that its buttons take no last tap.
    Node* m_closingBlock = nullptr;
};

/// One showing of a popup, kept by whoever opened it to close it later. By then the popup may have closed by itself,
/// or have been shown again for someone else; then closing this leaves it alone.
class PopupShowing {
public:
    PopupShowing() = default;
    explicit PopupShowing(PopupBase* popup) : m_popup(popup), m_showing(popup ? popup->m_showing : 0) {}

    /// Closes the popup if this showing is still open, and forgets it.
    void Close();

private:
    Weak<PopupBase> m_popup;
    int m_showing = 0;
};

}  // namespace solvarra
