// What every program of the game built with the sanitizers starts with. ASAN_OPTIONS and LSAN_OPTIONS, where set, are
// read after these and win.
//
// The runtime's wrapper of __tls_get_addr takes any block of thread-local storage that begins 16 bytes into its page
// for one with an old C library's header in front, and reads its start and size from the bytes before it. Where a
// block happens to lie so, the leak check at the exit scans a range that is not there and crashes after every test
// has passed. Without the wrapper the leak check still runs: the blocks that the loader allocates are known to it as
// the loader's, and threads' own storage is scanned as before.

// A program adds its own with SOLVARRA_PROGRAM_SANITIZER_OPTIONS. Nothing here may allocate: the runtime asks before
// its allocator is ready.
#ifndef SOLVARRA_PROGRAM_SANITIZER_OPTIONS
#define SOLVARRA_PROGRAM_SANITIZER_OPTIONS ""
#endif

extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:" SOLVARRA_PROGRAM_SANITIZER_OPTIONS;
}
