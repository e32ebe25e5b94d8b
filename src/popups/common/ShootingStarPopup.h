#pragma once

#include <vector>

#include "framework/PopupBase.h"

namespace solvarra {

class ShootingStarPopupItem;

/// Stars that cross the screen again and again, above whatever is on it.
class ShootingStarPopup : public PopupBase {
public:
    void Build(Node& root);
    void Show() override;
    void Close() override;

private:
    std::vector<ShootingStarPopupItem*> m_itemArr;
};

}  // namespace solvarra
