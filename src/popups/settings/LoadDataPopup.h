#pragma once

#include <utility>
#include <vector>

#include "framework/PopupBase.h"

namespace solvarra {

class Label;
class QNSpriteAnimation;

/// Shows the game and its backup side by side, and asks whether to restore the backup. Only its buttons close it.
class LoadDataPopup : public PopupBase {
public:
    using OnClickApplyCallback = Action;
    using OnClickCancelCallback = Action;

    void Build(Node& root);
    void Show() override;
    void Close() override;

    /// The backup's figures.
    void Init(int gold, int dayCount);
    void SetOnClickApplyCallback(OnClickApplyCallback callback) { m_onClickApplyCallback = std::move(callback); }
    void SetOnClickCancelCallback(OnClickCancelCallback callback) { m_onClickCancelCallback = std::move(callback); }

    void OnClickApply() { Answer(m_onClickApplyCallback); }
    void OnClickCancel() { Answer(m_onClickCancelCallback); }

private:
    /// One game's figures.
    struct Column {
        Label* dayCount = nullptr;
        Label* gold = nullptr;

        void Show(int days, int amount) const;
    };

    void BuildTable(Node& well);
    void Answer(Action& callback);
    /// Lays the table's rows out in the order that the language reads them.
    void FollowReading();

    QNSpriteAnimation* m_characterAni = nullptr;
    Column m_current;
    Column m_backup;
    Label* m_desc = nullptr;
    Node* m_buttons = nullptr;
    /// What stands along the table's rows, each with its place from the left where the language reads from the left.
    std::vector<std::pair<Node*, float>> m_alongTheRows;
    /// What each row counts, which starts beside its picture.
    std::vector<Label*> m_rowNames;
    OnClickApplyCallback m_onClickApplyCallback;
    OnClickCancelCallback m_onClickCancelCallback;
};

}  // namespace solvarra
