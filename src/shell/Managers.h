#pragma once

namespace solvarra {

/// Builds the single instances that last as long as the game does, and tears them down in the opposite order.
class Managers {
public:
    Managers();
    ~Managers();

private:
};

}  // namespace solvarra
