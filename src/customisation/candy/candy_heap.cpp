#include "customisation/candy/candy_heap.hpp"

#include "platform/animation/motions.hpp"

namespace quorrin {

void CandyHeap::setFillStage(int fillStage) {
    fillStage = std::clamp(fillStage, 0, fullStage);
    if (std::exchange(stage, fillStage) == fillStage) return;
    // The candies that come last lie furthest back, so they are the first children.
    for (int number = 1; number <= fullStage; ++number) {
        Object& candy = *object().childAt(fullStage - number);
        if (candy.isActive() == (number <= stage)) continue;
        candy.setActive(number <= stage);
        if (number <= stage) candy.play(motion::popIn());
    }
}

} // namespace quorrin
