#pragma once

namespace solvarra {

class Node;
class QNTweenAnimation;

/// The small shows with which a figure or a reward is announced.
namespace Flourish {

/// Lets the node be slammed down by `Pop`.
QNTweenAnimation& AddPop(Node& node);
/// How many times too large a popped node first shows.
inline constexpr float kPopScale = 5;

/// Shows the node `from` times too large and lets it fall into place.
void Pop(QNTweenAnimation& pop, float from = kPopScale);

/// The bang of a stamp, and a buzz if the player allows it.
void Thump();

}  // namespace Flourish

}  // namespace solvarra
