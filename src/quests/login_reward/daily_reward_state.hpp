#pragma once

#include "platform/scene/run_state.hpp"

namespace quorrin {

/// What the login reward keeps beyond its panel.
struct DailyRewardState {
    /// Claims since the daily quests were last drawn.
    int dailyRewardCollect = 0;

    static DailyRewardState& get() { return runState<DailyRewardState>(); }
};

} // namespace quorrin
