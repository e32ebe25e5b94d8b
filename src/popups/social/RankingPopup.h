#pragma once

#include <array>

#include "framework/TapToClosePopup.h"
#include "framework/kit/Pool.h"
#include "popups/social/RankingPopupItem.h"

namespace solvarra {

enum class eRankingType;
class ScrollView;
struct Sprite;

/// The leaderboards of the day, the week and all time, with the player's own row above. It loads nothing: it shows
/// what `PluginManager` holds when a tab is chosen.
class RankingPopup : public TapToClosePopup {
public:
    static constexpr float kListHeight = 720;

    void Build(Node& root);
    void Show() override;

private:
    struct Tab {
        eRankingType type{};
        Image* face = nullptr;
        Label* label = nullptr;
        // Its face and the colour of its label while it is chosen.
        const Sprite* chosenFace = nullptr;
        Color color;
    };

    void OnClickTab(eRankingType type);
    void RefreshMenu();
    void RefreshMyRanking();
    void RefreshGroup();

    std::array<Tab, 3> m_tabs;
    RankingPopupItem* m_myRanking = nullptr;
    ScrollView* m_list = nullptr;
    Node* m_empty = nullptr;
    Pool<RankingPopupItem> m_itemList;
    eRankingType m_menuType{};
};

}  // namespace solvarra
