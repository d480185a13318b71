#pragma once

#include "platform/scene/run_state.hpp"

namespace quorrin {

/// What the chest panels remember between visits; it is saved in the game file.
struct ChestPanelState {
    bool openedChestButtonForFirstTime = false;

    static ChestPanelState& get() { return runState<ChestPanelState>(); }
};

} // namespace quorrin
