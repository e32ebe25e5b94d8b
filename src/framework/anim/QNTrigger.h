#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace solvarra {

/// Tells its owner when the player's character or a customer walks into its node's rectangle or out of it. A walker
/// needs a `Collider` and one of the two tags.
class QNTrigger : public Component {
public:
    /// Whether the walker entered, its node's name and its tag.
    using OnTriggerCallback = Callback<bool, const std::string&, const std::string&>;

    static constexpr const char* kMyCharacterTag = "MyCharacter";
    static constexpr const char* kCustomerTag = "Customer";

    void SetOnTriggerCallback(OnTriggerCallback callback) { m_onTriggerCallback = std::move(callback); }

private:
    void Awake() override;
    void OnTrigger(bool entered, Node& other) const;

    OnTriggerCallback m_onTriggerCallback;
};

}  // namespace solvarra
