#pragma once

namespace solvarra {

/// Whether the wait for the shop's free gold is over.
bool IsFreeGoldReady();

/// Whether the boxes of the top bar open their popups: after the tutorial, and before the restaurant opens.
bool IsTopBarUsable();

}  // namespace solvarra
