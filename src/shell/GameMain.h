#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

/// The root of the main scene.
class GameMain : public Component {
public:
    /// What is done once in a run of the game: tables, save, texts, services and music.
    static void FirstConnect();

    void Build(Node& root);

private:
    void Awake() override;
    void Update() override;

    Node* m_popupList = nullptr;
};

}  // namespace solvarra
