// Loaded into a program before the system's library, it gives that program a file system that locks nothing, as some
// network homes are: every lock on a whole file fails as theirs do.

#include <cerrno>

extern "C" int flock(int, int) {
    errno = ENOLCK;
    return -1;
}
