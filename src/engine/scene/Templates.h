#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace solvarra {

class Node;

/// Node trees that are made by resource path. Each registers itself, so that one test can make them all.
namespace Templates {

using Builder = void (*)(Node& root);

void Register(std::string path, Builder builder);

/// A new tree outside the scene, or null if no template has that path.
std::unique_ptr<Node> Make(std::string_view path);

std::vector<std::string> Paths();

}  // namespace Templates
}  // namespace solvarra
