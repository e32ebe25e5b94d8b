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

/// The same folder through sshfs, as another computer reaches a home on this one: an ssh server of its own, on this
/// computer's own address, with a key of its own, for as long as this lives. Mounted only where the machine has what it
/// takes; where not, `why` says what is missing.
class SshView {
public:
    SshView(const std::string& real, std::string at);
    ~SshView();
    SshView(const SshView&) = delete;
    SshView& operator=(const SshView&) = delete;

    bool IsMounted() const { return m_mounted; }
    const std::string& Why() const { return m_why; }

private:
    std::string m_at;
    std::string m_keys;
    std::optional<Child> m_server;
    std::optional<Child> m_client;
    bool m_mounted = false;
    std::string m_why;
};

bool IsOnPath(const std::string& program);

}  // namespace solvarra
