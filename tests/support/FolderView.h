#pragma once

#include <optional>
#include <string>

#include "support/Child.h"

namespace solvarra {

/// A view of a folder in user space that passes no locks on, as bindfs gives it, for as long as this lives.
class View {
public:
    View(const std::string& real, std::string at);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    bool IsMounted() const { return m_mounted; }

private:
    std::string m_at;
    std::optional<Child> m_process;
    bool m_mounted = false;
};

bool IsOnPath(const std::string& program);

}  // namespace solvarra
