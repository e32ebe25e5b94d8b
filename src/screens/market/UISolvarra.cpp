#include "screens/market/UISolvarra.h"

#include "engine/scene/Node.h"

namespace solvarra {

void UISolvarra::Build(Node& root) {
    m_myCharacterPos = &root.AddChild("MyCharacterPos");
}
void UISolvarra::Awake() {
    MessageManager::Instance().AttachListener(eMessageReceiver::UISolvarra, this);
}
void UISolvarra::OnDisable() {}
void UISolvarra::Init() {}
void UISolvarra::Init_Tutorial() {}
void UISolvarra::PlayAppearAnimation() {}
void UISolvarra::PlayDisappearAnimation(OnFinishedDisappearCallback callback) {
    callback.RunOnce();
}
void UISolvarra::ResetRestart() {}
void UISolvarra::OnMessage(eMessageType, std::string_view) {}

}  // namespace solvarra
