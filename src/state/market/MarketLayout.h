#pragma once

#include "engine/core/Geometry.h"
#include "state/market/ShopkeeperType.h"

namespace solvarra {

enum class eDirectionType;

/// The part of `GameManager` that knows where things stand at the market. A `seq` is a place from 0 to 4.
class MarketLayout {
public:
    static eShopkeeperType ConvertShopkeeperSeqToShopkeeperType(int seq);
    static int ConvertShopkeeperTypeToShopkeeperSeq(eShopkeeperType type);

    static Vec2 GetShopkeeperPosition(int seq);
    static Vec2 GetShopkeeperItemPosition(int seq, int slot);

    // Which way the cat faces on the three legs of a walk between slots. A `prevSeq` of -1 is the entrance.
    static eDirectionType GetDirectionType_MoveToShopkeeper_First(int prevSeq, int nextSeq, int prevSlot, int nextSlot);
    static eDirectionType GetDirectionType_MoveToShopkeeper_Second(int prevSeq, int nextSeq, int prevSlot,
                                                                   int nextSlot);
    static eDirectionType GetDirectionType_MoveToShopkeeper_Third(int prevSeq, int nextSeq, int prevSlot, int nextSlot);
};

}  // namespace solvarra
