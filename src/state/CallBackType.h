#pragma once

#include "engine/core/NamedEnum.h"

namespace solvarra {

/// How a request to the platform's services ended.
NAMED_ENUM(eCallBackType, None, Success, ConnectFail, NetworkFail, LoadDataNotExist = 12, LoadDataFail, ShowAdCancel,
           ShowAdFail, ShowAdTodayEnd, ShowAdAppTrackingFail, ShowAdAppTrackingStandBy, ScreenShotCancel, Count);

}  // namespace solvarra
