#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/TapToClosePopup.h"
#include "framework/kit/Pool.h"

namespace solvarra {

class Image;
struct BestScores;

/// One line of the plain list.
class PlainListPopupItem : public Component {
public:
    static constexpr float kHeight = 104;

    struct Content {
        std::string art;
        std::string name;
        /// A tick is shown in place of an empty one.
        std::string figure;
    };

    void Build(Node& root);
    void Init(const Content& content);

private:
    Image* m_icon = nullptr;
    Label* m_name = nullptr;
    Label* m_figure = nullptr;
    Image* m_tick = nullptr;
};

/// The achievements screen and the leaderboards screen of a platform that has none of its own.
class PlainListPopup : public TapToClosePopup {
public:
    static void ShowAchievements(const std::vector<std::string>& ids, Action onClosed);
    static void ShowScores(const std::vector<BestScores>& boards, Action onClosed);

    void Build(Node& root);

private:
    using Rows = std::vector<PlainListPopupItem::Content>;

    static void Open(std::string_view titleKey, const Rows& rows, Action onClosed);
    void Init(std::string_view titleKey, const Rows& rows);

    Label* m_title = nullptr;
    Label* m_empty = nullptr;
    Node* m_content = nullptr;
    Pool<PlainListPopupItem> m_items;
};

}  // namespace solvarra
