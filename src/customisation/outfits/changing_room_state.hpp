#pragma once

#include "platform/scene/run_state.hpp"

namespace quorrin {

/// What the quests count in the changing room; it is saved with the quest counters.
struct ChangingRoomState {
    /// Crafted or upgraded.
    int outfitsUpgraded = 0;
    int outfitsColorized = 0;

    static ChangingRoomState& get() { return runState<ChangingRoomState>(); }
};

} // namespace quorrin
