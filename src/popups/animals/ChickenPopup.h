#pragma once

#include "popups/animals/AnimalPopup.h"

namespace solvarra {

/// The pet chicken's card.
class ChickenPopup : public AnimalPopup {
public:
    void Build(Node& root);
    void Show() override;

private:
    Label* m_subDesc = nullptr;
};

}  // namespace solvarra
