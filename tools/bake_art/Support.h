#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace solvarra::bake {

/// Calls `work` with every number below `count`, on all processors. If calls throw, the rest still run, and one
/// exception then carries all their messages.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// A digest fit for a file name.
std::string Digest(std::string_view bytes);

/// Throws if the file cannot be read.
std::string ReadWhole(const std::filesystem::path& path);
/// Others see the old file or the new one, never a half.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace solvarra::bake
