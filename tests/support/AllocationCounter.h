#pragma once

namespace solvarra {

/// Counts what this thread allocates from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    long Count() const;

private:
    long m_start;
};

}  // namespace solvarra
