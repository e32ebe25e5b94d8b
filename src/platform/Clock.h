#pragma once

#include "platform/DateTime.h"

namespace solvarra {

/// The wall clock, in local time.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;
};

/// A clock that moves only when it is told to.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime start = DateTime::From({2025, 3, 1, 10}).value()) : m_now(start) {}

    DateTime Now() const override { return m_now; }
    void Advance(TimeSpan span) { m_now = m_now + span; }

private:
    DateTime m_now;
};

}  // namespace solvarra
