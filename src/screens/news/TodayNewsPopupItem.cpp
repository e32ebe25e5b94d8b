/*
 * Fills one calendar cell from the shared day-time data and passes a tap on with the values `Init`
 * stored. `DisableOutline` takes off what `Init` puts on, so it has to come after it.
 */
#include "screens/news/TodayNewsPopupItem.h"

#include "engine/core/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr Color kGrayColor = Color::Rgb(50, 50, 50);
constexpr Color kRedColor = Color::Rgb(220, 70, 70);
constexpr float kOutlineWidth = 3;
constexpr float kPastAlpha = 0.45F;

}  // namespace

void TodayNewsPopupItem::Awake() {
    // The members are read when the tap comes, so this handler serves whichever day `Init` set
    // last.
    m_btn->SetOnClick({this, [this] { m_onClickBtnCallback(m_seq, m_day, m_specialDayType); }});
}

void TodayNewsPopupItem::Init(int seq, int day, OnClickBtnCallback callback) {
    const DayTimeData& calendar = GameManager::Instance().dayTimeData();
    m_seq = seq;
    m_day = day;
    m_onClickBtnCallback = std::move(callback);
    m_specialDayType = calendar.GetSpecialDayType(day);

    const bool isSpecial = calendar.CheckSpecialDay(day);
    // With today the 10th, a special 10th is red without a box, and a special 11th has both.
    m_box->SetActive(isSpecial && day > calendar.day());
    m_text->SetText(Format("{0}", day));
    m_text->SetColor(isSpecial ? kRedColor : kGrayColor);
    m_text->SetOutline(Color::White(), kOutlineWidth);
}

void TodayNewsPopupItem::DisableOutline() {
    m_text->SetOutline(Color::White(), 0);
    m_text->SetAlpha(kPastAlpha);
}

}  // namespace solvarra
