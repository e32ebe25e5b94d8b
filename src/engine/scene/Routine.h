#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace solvarra {

/// `co_await Seconds(0.5F)` waits that much scaled time, and at least until the next step.
struct Seconds {
    float count;

    explicit Seconds(float seconds) : count(seconds) {}
};

/// `co_await NextFrame()` waits for the next step, also while time is frozen.
struct NextFrame {};

/// Names a started routine, so that its owner can stop it. A default or finished one names none.
enum class RoutineHandle : std::uint64_t {};

/// A staged sequence: a coroutine that a component runs with `StartRoutine`. Write it as a member function and take
/// its arguments by value, since it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Scaled seconds still to wait.
        float wait = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Seconds seconds) {
            wait = seconds.count;
            return {};
        }
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds(0)); }
    };

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_coroutine, other.m_coroutine);
        return *this;
    }
    ~Routine() {
        if (m_coroutine) m_coroutine.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

}  // namespace solvarra
