#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace solvarra {

class Image;

/// A table is only its picture.
using UIMyRestaurantTable = Image;

/// The tables: one for every two chairs.
class UIMyRestaurantTableGroup : public Component {
public:
    void Build(Node& root);
    /// Shows those that the chairs need.
    void Init();
    /// Null, with a warning, if there is no such table.
    UIMyRestaurantTable* GetTable(int tableSeq) const;

private:
    std::array<UIMyRestaurantTable*, 4> m_tableArr{};
};

}  // namespace solvarra
