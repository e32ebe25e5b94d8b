#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solvarra {

/// While one lives, it sees the system calls that write a file, and can spoil them: a disk that is full, a folder that
/// cannot be written even by root, a power cut, a network home that cannot lock or a read that fails. The linker
/// leads the calls here. Making a unique file counts as an "open"; opening, syncing and locking a folder are "open
/// folder", "fsync folder" and "flock folder". It sees "read" and "readdir" too, and a "look" at a name by fstatat.
class Saboteur {
public:
    static constexpr int kKill = -1;
    /// Instead of failing, the call does nothing and answers 0: a write that takes nothing.
    static constexpr int kNothing = -2;

    /// Call number `victim` fails with `error`, or the process dies just before it.
    explicit Saboteur(int victim = -1, int error = 0) : m_victim(victim), m_error(error) { s_current = this; }
    /// Every call of that name fails with `error`.
    Saboteur(std::string_view call, int error) : Saboteur({{std::string(call), error}}) {}
    /// The first `times` calls of that name fail with `error`, and the rest work.
    Saboteur(std::string_view call, int error, int times) : Saboteur({{std::string(call), error}}) { m_times = times; }
    /// Every call of each of these names fails with its error. A name may also give the file that the call is about,
    /// as "read store.json": then only the calls on that file fail.
    explicit Saboteur(std::vector<std::pair<std::string, int>> everyCall)
        : m_error(0), m_everyCall(std::move(everyCall)) {
        s_current = this;
    }
    ~Saboteur() { s_current = nullptr; }
    Saboteur(const Saboteur&) = delete;
    Saboteur& operator=(const Saboteur&) = delete;

    const std::vector<std::string>& Calls() const { return m_calls; }
    /// Does `action` just before the next call of that name, once: another program that acts at that moment.
    void Before(std::string_view call, std::function<void()> action) {
        m_beforeCall = call;
        m_before = std::move(action);
    }

    /// The name that the call being made is about to open, as it was given, while an action before it runs.
    static std::string_view Name() { return s_current ? s_current->m_name : std::string_view(); }

    /// Whether a saboteur lives, and so sees the calls.
    static bool Watching() { return s_current != nullptr; }
    /// Whether this call is to fail, with errno set. `name` is what it opens, where it opens a name.
    static bool Spoils(const char* call, const char* name = nullptr);
    /// Whether the call just spoiled is to do nothing rather than fail.
    static bool DoesNothing() { return s_current && s_current->m_spoiledWith == kNothing; }
    /// Every write is a short one, so that a file can be cut off in its middle.
    static std::size_t Shorten(std::size_t size);

private:
    static inline Saboteur* s_current = nullptr;

    int m_victim = -1;
    int m_error;
    std::vector<std::pair<std::string, int>> m_everyCall;
    /// Of the calls so named, how many are still to fail; -1 for all.
    int m_times = -1;
    std::vector<std::string> m_calls;
    int m_spoiledWith = 0;
    std::string m_name;
    std::string m_beforeCall;
    std::function<void()> m_before;
};

}  // namespace solvarra
