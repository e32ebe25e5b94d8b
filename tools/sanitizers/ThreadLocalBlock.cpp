// A library with storage of its own for each thread, which the loader allocates on the heap the first time a thread
// reaches it.

namespace {

thread_local char g_block[24] = {1};

}  // namespace

extern "C" __attribute__((visibility("default"))) void* ThreadLocalBlock() {
    return g_block;
}
