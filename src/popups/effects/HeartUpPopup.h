#pragma once

#include <array>

#include "framework/PopupBase.h"
#include "popups/effects/RisingPicture.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

/// One heart of a `HeartUpPopup`.
class HeartUpPopupItem : public RisingPicture {
public:
    void PlayHeartUpAnimation();
    void StopHeartUpAnimation() { Stop(); }

private:
    void RiseAgain() override { PlayHeartUpAnimation(); }
};

/// Hearts that rise over an item: the rarer it is, the more. Whoever opens it must close it.
class HeartUpPopup : public PopupBase {
public:
    void Build(Node& root);
    void Show() override;
    void Close() override;

    void Init(Vec2 position, eFoodGradeType grade);

private:
    void HideHearts();
    Routine StartHearUpAnimation(eFoodGradeType grade);

    Node* m_groupRT = nullptr;
    std::array<HeartUpPopupItem*, 10> m_itemArr{};
};

}  // namespace solvarra
