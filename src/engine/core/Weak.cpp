/*
 * Makes the lifetime token on first request; later requests share it.
 */
#include "engine/core/Weak.h"

namespace solvarra {

std::weak_ptr<const void> Tracked::Lifetime() const {
    if (!m_token) m_token = std::make_shared<char>();
    return m_token;
}

}  // namespace solvarra
