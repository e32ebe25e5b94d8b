/*
 * Defines the defaulted constructor and destructor of Managers out of line.
 */
#include "shell/Managers.h"

namespace solvarra {

Managers::Managers() = default;
Managers::~Managers() = default;

}  // namespace solvarra
