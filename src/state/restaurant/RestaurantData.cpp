/*
 * Holds the restaurant's day counts, last connection time, opening hours, grade and two flags, and
 * turns them into one flat text record and back. Init fills the record for a new game and asks
 * GameManager for the hours, so the manager must be able to answer by then. Writing and reading
 * use the same key strings, so a key changed on one side must change on the other.
 */
#include "state/restaurant/RestaurantData.h"

#include "platform/Platform.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/save/RecordText.h"

namespace solvarra {

RestaurantData::RestaurantData() {
    SetLastConnectTime();
}

void RestaurantData::Init() {
    *this = {};
    // A record that is merely constructed has both counts at 0; only Init starts them at 1.
    m_dayCount = 1;
    m_continueDayCount = 1;
    RefreshSaleTime();
}

void RestaurantData::AddDayCount(int days) {
    m_dayCount = SaturatingAdd(m_dayCount, days);
}

void RestaurantData::AddContinueDayCount() {
    m_continueDayCount = SaturatingAdd(m_continueDayCount, 1);
}

void RestaurantData::SetLastConnectTime() {
    m_lastConnectTime = Platform::Instance().Now();
}

void RestaurantData::RefreshSaleTime() {
    m_saleTime = GameManager::Instance().GetRestaurantOpeningHours();
}

std::string RestaurantData::ConvertDataToJsonStr() const {
    return RecordWriter()
        .Int("dayCount", m_dayCount)
        .Int("continueDayCount", m_continueDayCount)
        .Time("lastConnectTime", m_lastConnectTime)
        .Int("saleTime", m_saleTime)
        .Enum("restaurantGradeType", m_restaurantGradeType)
        .Flag("checkAlreadyInvite_Solvarra", m_checkAlreadyInvite_Solvarra)
        .Flag("checkAlreadyInvite_Cook", m_checkAlreadyInvite_Cook)
        .Finish();
}

void RestaurantData::ConvertJsonStrToData(std::string_view text) {
    // An empty text leaves all fields as they were. A malformed one throws from the reader's
    // constructor, before the first field is changed.
    if (text.empty()) return;
    const RecordReader reader(text);
    // A missing or negative count loads as 0, not as the 1 that Init gives.
    m_dayCount = reader.Int("dayCount", 0, INT_MAX);
    m_continueDayCount = reader.Int("continueDayCount", 0, INT_MAX);
    m_lastConnectTime = reader.Time("lastConnectTime");
    m_saleTime = reader.Int("saleTime");
    m_restaurantGradeType = reader.Enum<eRestaurantGradeType>("restaurantGradeType");
    m_checkAlreadyInvite_Solvarra = reader.Flag("checkAlreadyInvite_Solvarra");
    m_checkAlreadyInvite_Cook = reader.Flag("checkAlreadyInvite_Cook");
}

}  // namespace solvarra
