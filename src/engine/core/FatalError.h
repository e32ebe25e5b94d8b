#pragma once

#include <stdexcept>

namespace solvarra {

/// The game cannot run: no display, missing or damaged assets. Its text is the one line the user gets to see.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace solvarra
