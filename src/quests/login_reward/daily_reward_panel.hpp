#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "DailyReward": the fourteen days of the login reward.
Layout dailyRewardScene();

} // namespace quorrin
