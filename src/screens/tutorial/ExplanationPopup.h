#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/TapToClosePopup.h"

namespace solvarra {

/// A card that explains one feature in numbered lines, each beside a moving picture. It can be read and closed while
/// the game's time stands still.
class ExplanationPopup : public TapToClosePopup {
public:
    using OnClickBtnCallback = Action;

    void Show() override;
    void Close() override;

    /// The callback runs once, as soon as the player dismisses the card by a tap or the back key.
    void Init(OnClickBtnCallback callback) { m_onClickBtnCallback = std::move(callback); }
    void OnClickClose() { Close(); }

    OnClickBtnCallback m_onClickBtnCallback;

protected:
    // For templates.

    /// Line n has the text of `titleKey` followed by n in two digits. Returns a stage for each line's picture.
    std::vector<Node*> BuildLines(Node& root, std::string_view titleKey, int count);

    // These put something on a stage that moves whenever the card shows.

    Node& AddFrames(Node& stage, std::string_view art, Vec2 position, float scale = 1, float frameTime = 0.2F);
    void AddSparkle(Node& stage, Vec2 position, float pauseTime);
    /// An icon that bobs up and down.
    void AddBobbing(Node& stage, std::string_view art, Vec2 position, float side);
    /// Makes a white silhouette pulse over what it was drawn from.
    void AddGlow(Node& silhouette);

private:
    void Update() override;

    std::string m_titleKey;
    std::vector<Label*> m_lines;
    std::vector<Action> m_pictureStarts;
    int m_lockedSteps = 0;
};

}  // namespace solvarra
