#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Shows how full a bucket, wagon or ship is: one more candy for each fill stage.
class CandyHeap : public Component {
public:
    static constexpr int fullStage = 10;

    explicit CandyHeap(int fillStage) : stage(fillStage) {}

    /// From 0, empty, to `fullStage`. Candies that join the heap pop in.
    void setFillStage(int fillStage);
    int fillStage() const { return stage; }

private:
    int stage;
};

} // namespace quorrin
