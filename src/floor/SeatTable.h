#pragma once

#include <vector>

#include "engine/core/NamedEnum.h"

namespace solvarra {

NAMED_ENUM(eSeatType, None, Empty, Waiting_Order, Waiting_Food, Eating, Waiting_Clean, Count);

/// One chair and what goes on at it. Who sits there is the customer controller's to know.
class SeatData {
public:
    SeatData(int seatSeq, eSeatType seatType) : m_seatSeq(seatSeq), m_seatType(seatType) {}

    int SeatSeq() const { return m_seatSeq; }
    eSeatType SeatType() const { return m_seatType; }
    void ChangeSeatType(eSeatType seatType) { m_seatType = seatType; }

private:
    int m_seatSeq;
    eSeatType m_seatType;
};

/// The restaurant's seats, in the order in which they were added.
class SeatTable {
public:
    /// Starts over with that many empty seats.
    void InitSeatList(int chairCount);
    /// Refuses, with a warning, a negative number and one that is there already.
    void AddSeat(int seq);
    /// Ignores a seat that does not exist.
    void ChangeSeatType(int seatSeq, eSeatType seatType);

    /// The first empty seat; 0 if there is none.
    int GetEmptySeatSeq() const;
    bool CheckEmptySeat() const { return FindFirst(eSeatType::Empty) != nullptr; }
    bool CheckEmptySeat(int seatSeq) const;
    bool CheckWaitingCleanSeat() const { return FindFirst(eSeatType::Waiting_Clean) != nullptr; }

private:
    const SeatData* FindFirst(eSeatType seatType) const;

    std::vector<SeatData> m_seatList;
};

}  // namespace solvarra
