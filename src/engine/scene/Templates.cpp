/*
 * Keeps builder functions by resource path, and makes a new root node for the builder of the
 * requested path to fill.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/scene/Node.h"

namespace solvarra::Templates {
namespace {

std::map<std::string, Builder, std::less<>>& Registry() {
    // Made on first use, so registering works from the initializer of any static object.
    static std::map<std::string, Builder, std::less<>> registry;
    return registry;
}

}  // namespace

void Register(std::string path, Builder builder) {
    Registry().emplace(std::move(path), builder);
}

std::unique_ptr<Node> Make(std::string_view path) {
    const auto found = Registry().find(path);
    if (found == Registry().end()) return nullptr;
    // "A/B" gives "B". Without a slash, `npos + 1` wraps to 0 and the whole path is taken.
    auto root = std::make_unique<Node>(path.substr(path.rfind('/') + 1));
    found->second(*root);
    return root;
}

std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : Registry()) paths.push_back(path);
    return paths;
}

}  // namespace solvarra::Templates
