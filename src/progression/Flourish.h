#pragma once

namespace solvarra {

class Node;
class QNTweenAnimation;

/// The small shows with which a figure or a reward is announced.
namespace Flourish {

/// Lets the node be slammed down by `Pop`.
QNTweenAnimation& AddPop(Node& node);
/// Shows the node five times too large and lets it fall into place.
void Pop(QNTweenAnimation& pop);

/// The bang of a stamp, and a buzz if the player allows it.
void Thump();

}  // namespace Flourish

}  // namespace solvarra
