#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/core/TypeName.h"
#include "framework/PopupBase.h"

namespace solvarra {

/// Opens, finds and closes popups by their class, and keeps the stack of those that the back key closes.
///
/// The first open popup of a class has the class's name, further ones "Name_1" to "Name_11". `Get`, `CheckExist` and
/// `Close<T>` reach only the first.
class PopupManager : public Singleton<PopupManager> {
public:
    static std::string TemplatePath(std::string_view className);

    void SetPopupRoot(Node& root);

    /// Null, with a warning, if it could not be opened.
    template <class T>
    T* Show() {
        return static_cast<T*>(Show(TypeName<T>()));
    }
    PopupBase* Show(std::string_view className);

    /// Opens a popup that stays in front of every popup that opens while it is open, such as the question to leave:
    /// whatever opens then opens beneath it, and waits there until it is answered.
    template <class T>
    T* ShowInFront() {
        return static_cast<T*>(ShowInFront(TypeName<T>()));
    }
    PopupBase* ShowInFront(std::string_view className);

    /// Null, with a warning, if it is not open.
    template <class T>
    T* Get() const {
        return static_cast<T*>(Get(TypeName<T>()));
    }

    /// Null if it is not open.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(m_popupList, TypeName<T>()));
    }

    template <class T>
    bool CheckExist() const {
        return Find<T>() != nullptr;
    }

    template <class T>
    void Close() {
        Close(TypeName<T>());
    }

    /// What the back key found.
    enum class BackKey {
        /// The window in front, which it has closed.
        Closed,
        /// A window in front that it may not close, such as a question; nothing beneath it closes either.
        Refused,
        /// No window, only effects, waits and the guide's overlay, if anything.
        NoWindow,
    };
    /// The back key's close: the window drawn in front of the others, if the back key may close it and no wait
    /// stands over it.
    BackKey Close();
    /// The open popup drawn in front of the others that the back key does not pass over, if any: the window that the
    /// player sees. One that is closing is no longer there for the back key, though it may still shrink away.
    PopupBase* WindowInFront() const { return InFront().window; }

    /// Puts an open popup in front of the others, below those that stay on top.
    void BringToFront(PopupBase& popup);

    /// A popup has finished closing.
    void RemovePopup(std::string_view name);
    int GetPopupListCount() const { return static_cast<int>(m_popupList.size()); }
    /// Forgets the popups of the scene that is being left.
    void Clear();

private:
    /// A popup's name is its node's. There are few enough of them to be searched in turn.
    using PopupList = std::vector<Weak<PopupBase>>;

    static PopupBase* Find(const PopupList& list, std::string_view name);
    static void Remove(PopupList& list, std::string_view name);

    PopupBase* Get(std::string_view name) const;
    void Close(std::string_view name);
    void CloseAndForget(PopupBase& popup);
    struct Front {
        PopupBase* window = nullptr;
        /// Whether a wait is drawn over it.
        bool underWait = false;
    };
    Front InFront() const;
    /// Lifts the open popups that stay on top above the others, in the order of their showing, and above them those
    /// that stay in front.
    void KeepOnTop();
    /// Tells each popup whether one that dims the screen stands above it.
    void RefreshCovered();
    Node* FindRoot();
    std::string FreeName(std::string_view className);
    PopupBase* MakePopup(std::string_view className, std::string_view name, Node& root);

    Weak<Node> m_popupRoot;
    PopupList m_popupList;
    PopupList m_popupStackList;
    PopupList m_popupPoolList;
};

}  // namespace solvarra
