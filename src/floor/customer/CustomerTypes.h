#pragma once

#include "engine/core/NamedEnum.h"

namespace solvarra {

/// A special guest's number is also that of its look.
NAMED_ENUM(eCustomerSpecialType, None, RichCustomer = 101, PinkCat, Count);

/// Where a cat is on its way from the street to the table and back.
NAMED_ENUM(eCustomerType, None, Waiting_OpenRestaurant, WalkAway, WalkAway_TimeOver, GoToWaitingLine,
           GoToWaitingLine_AlreadyFull, Waiting_Enter, Walk_To_Seat, Waiting_Order, InOrder, Waiting_Food, Eating,
           GoToPayment, Waiting_GoToPayment, Waiting_Payment, ExitRestaurant, Solvarra_Watching, Count);

}  // namespace solvarra
