#pragma once

#include <vector>

#include "framework/TapToClosePopup.h"
#include "framework/kit/Pool.h"

namespace solvarra {

class Image;
class QNSpriteAnimation;
class QNStarEffectAnimation;
class QuestPopupItem;
class ScrollView;

/// The quests and the restaurant's grades, on a tab each, with their progress and their rewards to collect.
class QuestPopup : public TapToClosePopup {
public:
    enum class eMenuType { None, Quest, RestaurantGrade, Count };

    static constexpr float ITEM_WIDTH = 660;
    static constexpr float ITEM_HEIGHT = 180;

    void Build(Node& root);
    void Show() override;
    /// Like a change of tab, it is refused while a reward is being collected.
    void Close() override;

    void OnClickBtnQuest() { ChangeMenu(eMenuType::Quest); }
    void OnClickGrade() { ChangeMenu(eMenuType::RestaurantGrade); }

private:
    struct Tab {
        Button* button = nullptr;
        Image* image = nullptr;
        Label* label = nullptr;
        /// Shows while a reward is waiting on this tab.
        Node* goldIcon = nullptr;

        void Select(bool selected, Color labelColor) const;
    };

    static Tab BuildTab(Node& parent, std::string_view name, float x, std::string_view icon, std::string_view key);

    void Awake() override;
    bool IsClaiming() const;
    void ChangeMenu(eMenuType menuType);
    void RefreshMenu();
    void RefreshGoldIcons();
    void RefreshItemList();
    template <class GoalType>
    void CreateItems(GoalType first, GoalType last);
    /// The rows in the order in which they are shown.
    std::vector<QuestPopupItem*> SortedItems() const;
    void RepositionItemList();
    void OnFinishedQuestComplete(int seq);
    void OnFinishedQuestCompleteAnimation(int seq);

    Tab m_questTab;
    Tab m_gradeTab;
    ScrollView* m_list = nullptr;
    QNStarEffectAnimation* m_starEffectAni = nullptr;
    QNSpriteAnimation* m_effectAni = nullptr;
    eMenuType m_menuType = eMenuType::None;
    Pool<QuestPopupItem> m_itemList;
};

}  // namespace solvarra
