/*
 * Keeps one entry per chair in a list that is searched from the front, by number or by state.
 * AddSeat lets a number in once, so a search by number has at most one match, and the first match
 * by state is the seat that was added earliest.
 */
#include "floor/SeatTable.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace solvarra {

void SeatTable::InitSeatList(int chairCount) {
    m_seatList.clear();
    for (int seq = 0; seq < chairCount; ++seq) AddSeat(seq);
}

void SeatTable::AddSeat(int seq) {
    if (std::ranges::find(m_seatList, seq, &SeatData::SeatSeq) != m_seatList.end()) {
        Log::Warning("UIMyRestaurant:: AddSeat - m_seatList already has key. seq : {0}", seq);
    } else if (seq < 0) {
        Log::Warning("UIMyRestaurant:: AddSeat - seq is less than 0. seq : {0}", seq);
    } else {
        m_seatList.emplace_back(seq, eSeatType::Empty);
    }
}

void SeatTable::ChangeSeatType(int seatSeq, eSeatType seatType) {
    const auto seat = std::ranges::find(m_seatList, seatSeq, &SeatData::SeatSeq);
    if (seat != m_seatList.end()) seat->ChangeSeatType(seatType);
}

int SeatTable::GetEmptySeatSeq() const {
    const SeatData* seat = FindFirst(eSeatType::Empty);
    // A real seat 0 gives the same answer as no seat at all; `CheckEmptySeat` tells the two apart.
    return seat ? seat->SeatSeq() : 0;
}

bool SeatTable::CheckEmptySeat(int seatSeq) const {
    const auto seat = std::ranges::find(m_seatList, seatSeq, &SeatData::SeatSeq);
    return seat != m_seatList.end() && seat->SeatType() == eSeatType::Empty;
}

// The pointer leads into the vector, so it holds only until seats are next added or cleared.
const SeatData* SeatTable::FindFirst(eSeatType seatType) const {
    const auto seat = std::ranges::find(m_seatList, seatType, &SeatData::SeatType);
    return seat != m_seatList.end() ? &*seat : nullptr;
}

}  // namespace solvarra
