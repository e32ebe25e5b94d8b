/*
 * Hooks a listener to the node's trigger area on waking, and passes on entries and exits of nodes
 * with either known tag.
 */
#include "framework/anim/QNTrigger.h"

#include "engine/scene/Node.h"
#include "engine/scene/Trigger.h"

namespace solvarra {

void QNTrigger::Awake() {
    GetNode().GetOrAdd<TriggerArea>().SetListener({this, &QNTrigger::OnTrigger});
}

void QNTrigger::OnTrigger(bool entered, Node& other) const {
    if (other.Tag() == kMyCharacterTag || other.Tag() == kCustomerTag)
        m_onTriggerCallback(entered, other.Name(), other.Tag());
}

}  // namespace solvarra
