#include "state/restaurant/Wait.h"

#include "platform/Platform.h"

namespace solvarra {

void Wait::Start(TimeSpan length) {
    running = true;
    end = Platform::Instance().Now() + length;
}

TimeSpan Wait::Remaining() const {
    return running ? end - Platform::Instance().Now() : TimeSpan();
}

void Wait::Refresh() {
    // Whole hours do not count, so setting the clock back never costs the player more than one.
    const TimeSpan left = Remaining();
    if (left.Minutes() <= 0 && left.Seconds() <= 0) running = false;
}

}  // namespace solvarra
