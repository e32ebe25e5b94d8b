#pragma once

namespace solvarra {

class Node;
struct DrawList;

/// Replaces the list by what can be seen of the tree, whose root is as large as the canvas.
void Compose(const Node& root, DrawList& list);

}  // namespace solvarra
