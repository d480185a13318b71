#include "core/timing/double_click_suppressor.hpp"

#include "platform/scene/run_state.hpp"
#include "platform/services/time.hpp"

namespace quorrin {

bool DoubleClickSuppressor::suppress() {
    double& lastTime = runState<DoubleClickSuppressor>().lastTime;
    // Dropped taps leave lastTime alone: after one accepted at 10.0, 10.2 and 10.4 are dropped and
    // 10.6 passes.
    if (Time::now() - lastTime < suppressTime) return true;
    lastTime = Time::now();
    return false;
}

} // namespace quorrin
