#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace solvarra {

/// What went wrong, if anything did. Every service answers on the main thread, in a later frame or never.
using ServiceError = std::optional<std::string>;

using ServiceAnswer = Callback<const ServiceError&>;

}  // namespace solvarra
