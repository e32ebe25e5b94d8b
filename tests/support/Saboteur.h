#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvarra {

/// While one lives, it sees the system calls that write a file, and can spoil them: a disk that is full, a folder that
/// cannot be written even by root, a power cut. The linker leads the calls here. Making a unique file counts as an
/// "open", and the sync of a folder is "fsync folder". It sees the "read" of a file too: a disk or a network that
/// fails.
class Saboteur {
public:
    static constexpr int kKill = -1;

    /// Call number `victim` fails with `error`, or the process dies just before it.
    explicit Saboteur(int victim = -1, int error = 0) : m_victim(victim), m_error(error) { s_current = this; }
    /// Every call of that name fails with `error`.
    Saboteur(std::string_view call, int error) : m_error(error), m_everyCall(call) { s_current = this; }
    /// The first `times` calls of that name fail with `error`, and the rest work.
    Saboteur(std::string_view call, int error, int times) : m_error(error), m_everyCall(call), m_times(times) {
        s_current = this;
    }
    ~Saboteur() { s_current = nullptr; }
    Saboteur(const Saboteur&) = delete;
    Saboteur& operator=(const Saboteur&) = delete;

    const std::vector<std::string>& Calls() const { return m_calls; }

    /// Whether this call is to fail, with errno set.
    static bool Spoils(const char* call);
    /// Every write is a short one, so that a file can be cut off in its middle.
    static std::size_t Shorten(std::size_t size);

private:
    static inline Saboteur* s_current = nullptr;

    int m_victim = -1;
    int m_error;
    std::string m_everyCall;
    /// Of the calls of that name, how many are still to fail; -1 for all.
    int m_times = -1;
    std::vector<std::string> m_calls;
};

}  // namespace solvarra
