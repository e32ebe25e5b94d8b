#pragma once

#include "framework/TapToClosePopup.h"

namespace solvarra {

class QNMoveAnimation;
class ReportDetailPopup_Info;

/// The restaurant's record page, with the figures of its whole life.
class ReportDetailPopup : public TapToClosePopup {
public:
    void Build(Node& root);
    void Show() override;
    /// Silently, and without sliding away.
    void Close() override { PopupBase::Close(); }

    void OnClickBtnBackgroundBlock();
    void OnClickShare();

private:
    static constexpr Vec2 kFromPos{-1760, 50};
    static constexpr Vec2 kToPos{0, 50};

    void Awake() override;

    QNMoveAnimation* m_backgroundGroupMoveAni = nullptr;
    Label* m_btnInfoLabel = nullptr;
    ReportDetailPopup_Info* m_infoGroup = nullptr;
    Button* m_btnShare = nullptr;
};

}  // namespace solvarra
