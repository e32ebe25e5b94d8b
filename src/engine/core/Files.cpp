#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>

namespace solvarra {

std::optional<std::string> ReadFile(const std::string& path, std::size_t limit) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > limit) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string content(size, '\0');
    if (!file.read(content.data(), std::ssize(content))) return std::nullopt;
    // A file that grows while it is read is not taken.
    if (file.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
    return content;
}

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace solvarra
