#include "framework/PopupManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

namespace solvarra {
namespace {

constexpr int kMostOfOneClass = 12;

}  // namespace

std::string PopupManager::TemplatePath(std::string_view className) {
    return Format("Prefabs/Popup/{0}", className);
}

void PopupManager::SetPopupRoot(Node& root) {
    m_popupRoot = &root;
}

PopupBase* PopupManager::Show(std::string_view className) {
    Node* root = FindRoot();
    if (!root) {
        Log::Warning("PopupManager:: Show - m_popupRoot is null.");
        return nullptr;
    }
    const std::string name = FreeName(className);
    if (name.empty()) {
        Log::Warning("PopupManager:: Show - too many are open. name: {0}", className);
        return nullptr;
    }
    PopupBase* popup = Find(m_popupPoolList, name);
    if (!popup) popup = MakePopup(className, name, *root);
    if (!popup) return nullptr;

    // It is still active if it is being shown again from its own close callback.
    Node& node = popup->GetNode();
    node.SetActive(false);
    Remove(m_popupStackList, name);

    node.SetScale(1);
    node.Stretch();
    node.SetAsLastSibling();
    popup->BeginShowing();
    m_popupList.emplace_back(popup);
    node.SetActive(true);
    popup->Show();
    if (popup->IsOpen() && popup->checkCloseBackBtn()) m_popupStackList.emplace_back(popup);
    KeepOnTop();
    RefreshCovered();
    return popup;
}

PopupBase* PopupManager::ShowInFront(std::string_view className) {
    PopupBase* popup = Show(className);
    if (!popup) return nullptr;
    popup->m_inFront = true;
    KeepOnTop();
    RefreshCovered();
    return popup;
}

void PopupManager::BringToFront(PopupBase& popup) {
    popup.GetNode().SetAsLastSibling();
    KeepOnTop();
    RefreshCovered();
}

void PopupManager::KeepOnTop() {
    // The list keeps the order of showing. A message that is closing gives way to whatever its callback opens. Nothing
    // is drawn over a popup that stays in front, not even a message, for the player is answering it.
    for (const bool inFront : {false, true}) {
        for (const Weak<PopupBase>& popup : PopupList(m_popupList)) {
            if (!popup || !popup->IsOpen()) continue;
            if (inFront ? popup->m_inFront : popup->checkStayOnTop() && !popup->m_inFront) {
                popup->GetNode().SetAsLastSibling();
            }
        }
    }
}

Node* PopupManager::FindRoot() {
    for (const char* name : {"PopupList", "UI Root"}) {
        if (!m_popupRoot) m_popupRoot = Engine::Instance().Root().Find(name);
    }
    return m_popupRoot.Get();
}

std::string PopupManager::FreeName(std::string_view className) {
    for (int number = 0; number < kMostOfOneClass; ++number) {
        std::string name = number == 0 ? std::string(className) : Format("{0}_{1}", className, number);
        if (Find(m_popupList, name)) continue;
        // One that has given up its name but is still animating ends its showing now; its callback may take the name.
        if (PopupBase* pooled = Find(m_popupPoolList, name)) pooled->CloseConfirm();
        if (!Find(m_popupList, name)) return name;
    }
    return {};
}

PopupBase* PopupManager::MakePopup(std::string_view className, std::string_view name, Node& root) {
    const std::string path = TemplatePath(className);
    std::unique_ptr<Node> node = Templates::Make(path);
    if (!node) {
        Log::Warning("PopupManager:: Show - rawObj is null. path: {0}", path);
        return nullptr;
    }
    node->SetName(name);
    node->SetActive(false);
    return m_popupPoolList.emplace_back(root.Adopt(std::move(node)).Get<PopupBase>()).Get();
}

PopupBase* PopupManager::Get(std::string_view name) const {
    PopupBase* popup = Find(m_popupList, name);
    if (!popup) Log::Warning("PopupManager:: Get - key is NOT ContainsKey. key : {0}", name);
    return popup;
}

void PopupManager::Close(std::string_view name) {
    if (PopupBase* popup = Find(m_popupList, name)) {
        CloseAndForget(*popup);
    } else {
        Log::Warning("PopupManager:: Close - key is NOT ContainsKey. key: {0}", name);
    }
}

PopupManager::BackKey PopupManager::Close() {
    if (!m_popupStackList.empty() && !m_popupStackList.back()) {
        Log::Warning("PopupManager:: Close - popup is null.");
        m_popupStackList.pop_back();
        return BackKey::Refused;
    }
    // The player sees the popups in the order that they are drawn, which a message kept on top changes, and so the
    // back key takes its window from there, as a tap does. A window that it may not close stops it, for whatever it
    // closed beneath would close unseen; so does a wait over it, whose answer is meant for that window.
    const Front front = InFront();
    PopupBase* top = front.window;
    if (!top) return BackKey::NoWindow;
    const bool onBackStack = std::ranges::count(m_popupStackList, top, &Weak<PopupBase>::Get) > 0;
    if (front.underWait || !onBackStack || !top->checkOnFinishedAppear()) return BackKey::Refused;
    CloseAndForget(*top);
    return BackKey::Closed;
}

PopupManager::Front PopupManager::InFront() const {
    Front front;
    const Node* root = m_popupRoot.Get();
    if (!root) return front;
    for (int index = root->ChildCount() - 1; index >= 0; --index) {
        const Node& node = root->Child(index);
        PopupBase* popup = node.IsActiveSelf() ? node.Get<PopupBase>() : nullptr;
        // One that has been answered or told to close is gone for the back key, however long it still shrinks away.
        if (!popup || !popup->IsOpen()) continue;
        if (popup->checkBackKeyWaits()) {
            front.underWait = true;
        } else if (!popup->checkBackKeyPassesOver()) {
            front.window = popup;
            break;
        }
    }
    return front;
}

void PopupManager::CloseAndForget(PopupBase& popup) {
    if (popup.IsOpen()) popup.Close();
    // It is open still if it refused, or again if its callback has shown it.
    if (!popup.IsOpen()) Remove(m_popupList, popup.GetNode().Name());
}

void PopupManager::RemovePopup(std::string_view name) {
    Remove(m_popupList, name);
    Remove(m_popupStackList, name);
    RefreshCovered();
}

void PopupManager::RefreshCovered() {
    const Node* root = m_popupRoot.Get();
    if (!root) return;
    // Popups stand in the order of their showing, and one that is closing still dims and takes taps.
    bool covered = false;
    for (int index = root->ChildCount() - 1; index >= 0; --index) {
        const Node& node = root->Child(index);
        PopupBase* popup = node.IsActiveSelf() ? node.Get<PopupBase>() : nullptr;
        if (!popup) continue;
        popup->SetCovered(covered);
        covered = covered || popup->Dims();
    }
}

void PopupManager::Clear() {
    m_popupRoot = nullptr;
    m_popupList.clear();
    m_popupStackList.clear();
    m_popupPoolList.clear();
}

PopupBase* PopupManager::Find(const PopupList& list, std::string_view name) {
    for (const Weak<PopupBase>& popup : list) {
        if (popup && popup->GetNode().Name() == name) return popup.Get();
    }
    return nullptr;
}

void PopupManager::Remove(PopupList& list, std::string_view name) {
    std::erase_if(list, [name](const Weak<PopupBase>& popup) { return !popup || popup->GetNode().Name() == name; });
}

}  // namespace solvarra
