#pragma once

#include "framework/PopupBase.h"

namespace solvarra {

class Button;
class QNSpriteAnimation;
class QNTweenAnimation;

/// The cat's one request for a review in the store. The back key does not close it.
class ReviewPopup : public PopupBase {
public:
    void Build(Node& root);
    void Show() override;
    void Close() override;

    void OnClickConfirm();
    void OnClickCancel();

private:
    void Awake() override;
    void OnFinishedShowDialogText();
    void SetAsking(bool asking);

    QNTweenAnimation* m_descAni = nullptr;
    QNSpriteAnimation* m_characterAni = nullptr;
    QNSpriteAnimation* m_hearAni01 = nullptr;
    QNSpriteAnimation* m_hearAni02 = nullptr;
    Button* m_btnCancel = nullptr;
    Button* m_btnConfirm = nullptr;
};

}  // namespace solvarra
