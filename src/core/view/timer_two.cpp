/*
 * Counts down and shows the share that is left: 4 seconds left give a fill of 0.4.
 */
#include "core/view/timer_two.hpp"

#include "platform/services/time.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {

void timerTwo::onFrame() {
    // The refill takes a frame of its own, and any overshoot below zero is dropped.
    if (timeLeft <= 0) {
        timeLeft = cycle;
        return;
    }
    timeLeft -= Time::delta();
    get<Image>()->setFillAmount(timeLeft / cycle);
}

} // namespace quorrin
