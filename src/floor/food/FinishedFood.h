#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

class Image;

/// The stack of plates that grows with every item a guest has had. Its node is the seat's place on the table.
class FinishedFood : public Component {
public:
    void Build(Node& root);
    void Init(int currCount);

private:
    Image* m_img = nullptr;
};

}  // namespace solvarra
