#pragma once

#include <string_view>
#include <vector>

#include "framework/PopupBase.h"
#include "state/calendar/CalendarTypes.h"

namespace solvarra {

class Button;
class Image;
class Label;
class QNCanvasGroupAnimation;
class QNLightAnimation;
class QNPaperAnimation;
class QNScaleBounceAnimation;
class QNSparkleAnimation;
class QNSpriteAnimation;
class QNTweenAnimation;
class TodayNewsPopupItem;

/// The month's calendar, with the cat telling a tip or what is special about today.
class TodayNewsPopup : public PopupBase {
public:
    /// The tips are the texts Tip01, Tip02 and so on.
    static constexpr int kTipCount = 26;

    /// Where the cell in this column and row of the calendar stands, both counted from 0.
    static Vec2 CellPosition(int column, int row);

    void Build(Node& root);
    void Show() override;
    /// Ignored until the cat has appeared.
    void Close() override;

    void Init();
    void OnClickShare();

private:
    void BuildCalendar(Node& panel);
    void BuildCat(Node& group);
    void DressDialogBox(bool festive);

    void Awake() override;
    void InitDay();
    void OnClickDay(int seq, int day, eSpecialDayType type);
    void ShowAlertBox(std::string_view text);
    void HideAlertBox();
    void OnFinishedAppearCharacter();
    void Say(std::string_view text);
    void Celebrate();
    void HideCatAndEffects();

    Label* m_title = nullptr;
    QNScaleBounceAnimation* m_titleBoxAni = nullptr;
    Label* m_month = nullptr;
    Image* m_seasonImg = nullptr;
    std::vector<TodayNewsPopupItem*> m_itemArr;
    QNScaleBounceAnimation* m_todayBoxImgAni = nullptr;

    QNLightAnimation* m_lightAni = nullptr;
    QNCanvasGroupAnimation* m_dialogBoxAni = nullptr;
    QNTweenAnimation* m_dialogTextAni = nullptr;
    QNSpriteAnimation* m_characterAppearAni = nullptr;
    QNSpriteAnimation* m_characterStandByAni = nullptr;
    QNSpriteAnimation* m_characterHeartAni = nullptr;
    QNSparkleAnimation* m_sparkleAni = nullptr;
    QNPaperAnimation* m_paperAni01 = nullptr;
    QNPaperAnimation* m_paperAni02 = nullptr;

    QNCanvasGroupAnimation* m_alertBoxAni = nullptr;
    Label* m_alertText = nullptr;
    Button* m_btnShare = nullptr;
    QNCanvasGroupAnimation* m_btnShareAni = nullptr;
    Button* m_btnClose = nullptr;
    QNCanvasGroupAnimation* m_btnCloseAni = nullptr;

    /// Whether it may be closed.
    bool m_checkBtnBackground = false;
    eSpecialDayType m_specialDayType = eSpecialDayType::None;
};

}  // namespace solvarra
