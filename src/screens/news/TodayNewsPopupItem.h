#pragma once

#include "engine/scene/Component.h"
#include "state/calendar/CalendarTypes.h"

namespace solvarra {

class Button;
class Image;
class Label;

/// One day of the calendar.
class TodayNewsPopupItem : public Component {
public:
    /// Is told the cell's index, its day of the month and what is special about that day.
    using OnClickBtnCallback = Callback<int, int, eSpecialDayType>;

    void Build(Node& root);
    void Init(int seq, int day, OnClickBtnCallback callback);
    /// For a day that is past.
    void DisableOutline();

private:
    void Awake() override;

    Button* m_btn = nullptr;
    /// Marks a special day that is still to come.
    Image* m_box = nullptr;
    Label* m_text = nullptr;

    OnClickBtnCallback m_onClickBtnCallback;
    int m_seq = 0;
    int m_day = 0;
    eSpecialDayType m_specialDayType = eSpecialDayType::None;
};

}  // namespace solvarra
