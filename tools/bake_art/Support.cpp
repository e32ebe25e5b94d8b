/*
 * Spreads work over threads and wraps reading, writing and digests, turning failures into
 * exceptions.
 */
#include "Support.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Files.h"

namespace solvarra::bake {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::string failures;
    const auto takeTurns = [&] {
        // The shared counter hands each number to one thread alone. A thread stops at the first
        // number that is out of range.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                failures += (failures.empty() ? "" : "\n") + std::string(error.what());
            }
        }
    };

    std::vector<std::jthread> helpers;
    // The caller works too, so three calls on eight processors start two helpers. If the number of
    // processors is unknown and given as 0, the caller does everything.
    const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    while (helpers.size() + 1 < threads) helpers.emplace_back(takeTurns);
    takeTurns();
    // Destroying the helpers joins them, so the failures can then be read without the lock.
    helpers.clear();
    if (!failures.empty()) throw std::runtime_error(failures);
}

std::string Digest(std::string_view bytes) {
    constexpr std::size_t kDigits = 24;
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    // Keeps the first 24 of the 64 hexadecimal digits.
    return {digest.get(), kDigits};
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::optional<std::string> content = ReadFile(path);
    if (!content) throw std::runtime_error(path.string() + ": cannot be read");
    return std::move(*content);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    constexpr int kPermissions = 0666;
    // The flag has GLib write a temporary file and rename it over the old one.
    if (!g_file_set_contents_full(path.c_str(), content.data(), std::ssize(content), G_FILE_SET_CONTENTS_CONSISTENT,
                                  kPermissions, nullptr)) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

}  // namespace solvarra::bake
