#pragma once

#include "core/amounts/idle_number.hpp"
#include "core/state/location.hpp"
#include "platform/scene/run_state.hpp"

namespace quorrin {

/// How far each story line has come. It outlasts scenes and is saved with the quest counters.
struct StoryState {
    struct Line {
        /// The index of the current task.
        int counter = 0;
        int stage = 0;
    };

    Line chocolate, iceCream;
    IdleNumber savedCashmoneyWhenUpgrading;

    static StoryState& get() { return runState<StoryState>(); }
    Line& lineOf(Location location) { return location == Location::Location2 ? iceCream : chocolate; }
};

} // namespace quorrin
