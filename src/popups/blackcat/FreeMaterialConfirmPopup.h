#pragma once

#include <vector>

#include "framework/TapToClosePopup.h"

namespace solvarra {

class GoodsPicture;
class QNLightAnimation;
class QNPaperAnimation;

/// Presents the black cat's gifts of the day, with light and confetti.
class FreeMaterialConfirmPopup : public TapToClosePopup {
public:
    void Build(Node& root);
    void Show() override;

private:
    void ShowGifts();

    QNLightAnimation* m_lightAni = nullptr;
    std::vector<GoodsPicture*> m_gifts;
    QNPaperAnimation* m_paperAni01 = nullptr;
    QNPaperAnimation* m_paperAni02 = nullptr;
    Label* m_name = nullptr;
    Label* m_desc = nullptr;
};

}  // namespace solvarra
