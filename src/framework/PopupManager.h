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

    /// The back key's close: of the popups on the back stack, the one drawn in front of the others.
    void Close();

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
    /// The popup on the back stack that is drawn in front of the others.
    PopupBase* TopOfBackStack() const;
    /// Lifts the open popups that stay on top above the others, in the order of their showing.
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
