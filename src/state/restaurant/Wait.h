#pragma once

#include "platform/DateTime.h"

namespace solvarra {

/// A wait on the wall clock, which goes on while the game is closed.
struct Wait {
    bool running = false;
    DateTime end;

    void Start(TimeSpan length);
    /// Zero while it is off; negative once the end has passed.
    TimeSpan Remaining() const;
    /// Turns it off if it is over.
    void Refresh();
};

}  // namespace solvarra
