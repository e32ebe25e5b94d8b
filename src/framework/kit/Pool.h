#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"

namespace solvarra {

/// Rows, coins or actors of one class that are made as needed with `Instantiate` and then used again. Their nodes own
/// them; one that is not in use is only inactive.
template <class T>
class Pool {
public:
    /// An active item at the end of `parent`, and at the end of `Used`.
    T& Take(Node& parent, std::string_view name = TypeName<T>()) {
        if (m_idle.empty()) return *m_used.emplace_back(&Instantiate<T>(parent, name));
        T& item = *m_used.emplace_back(m_idle.front());
        m_idle.erase(m_idle.begin());
        Node& node = item.GetNode();
        node.SetName(name);
        node.SetParent(parent, Keep::LocalPosition);
        node.SetAsLastSibling();
        node.SetActive(true);
        return item;
    }

    /// Does nothing for an item that is not in use.
    void Return(T& item) {
        if (std::erase(m_used, &item) == 0) return;
        m_idle.push_back(&item);
        item.SetActive(false);
    }

    void ReturnAll() {
        while (!m_used.empty()) Return(*m_used.front());
    }

    /// Lines the items in use up as the rows of a list's content, sizes that to them and scrolls it to the top.
    void StackDown(Node& content, float pitch, float leastHeight = 0) const {
        const float height = std::max(leastHeight, pitch * static_cast<float>(Count()));
        content.SetSize({content.Size().x, height});
        content.SetAnchoredPosition({0, -height / 2});
        float y = (height - pitch) / 2;
        for (T* item : m_used) {
            item->GetNode().SetLocalPosition({0, y});
            y -= pitch;
        }
    }

    /// In the order in which they were taken.
    const std::vector<T*>& Used() const { return m_used; }
    int Count() const { return static_cast<int>(m_used.size()); }

private:
    std::vector<T*> m_used;
    std::vector<T*> m_idle;
};

}  // namespace solvarra
