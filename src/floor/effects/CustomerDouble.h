#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace solvarra {

class CustomerDoubleItem;

/// The badges over the counter that show a rich guest paying double. They are used in turn.
class CustomerDouble : public Component {
public:
    void Build(Node& root);
    void Init();
    void PlayDoubleAnimation();

private:
    std::array<CustomerDoubleItem*, 3> m_itemList{};
    std::size_t m_seq = 0;
};

}  // namespace solvarra
