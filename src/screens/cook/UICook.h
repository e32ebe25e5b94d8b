#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

/// The kitchen, where ingredients become dishes. Make it with `Instantiate<UICook>(parent, "UICook")`.
class UICook : public Component {
public:
    using OnFinishedDisappearCallback = Action;

    void Build(Node& root);

    /// Before every visit, once it is active.
    void Init();
    void PlayAppearAnimation();
    void PlayDisappearAnimation(OnFinishedDisappearCallback callback);
};

}  // namespace solvarra
