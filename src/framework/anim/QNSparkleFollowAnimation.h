#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

/// Marks a node as a sparkle that follows something. It has no behaviour of its own.
class QNSparkleFollowAnimation : public Component {};

}  // namespace solvarra
