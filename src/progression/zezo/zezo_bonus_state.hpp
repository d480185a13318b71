#pragma once

#include "platform/scene/run_state.hpp"

namespace quorrin {

/// Counts the Zezo bonuses taken while a daily quest asked for them.
class ZezoBonusState {
public:
    static int getZezoBoostCounter() { return runState<ZezoBonusState>().zezoQuestCounter; }
    static void setZezoBoostCounter(int count) { runState<ZezoBonusState>().zezoQuestCounter = count; }
    static void resetZezoBoostCounter() { setZezoBoostCounter(0); }

private:
    int zezoQuestCounter = 0;
};

} // namespace quorrin
