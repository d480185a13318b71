#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Empties the Image on its object over ten seconds, again and again.
class timerTwo : public Component {
protected:
    void onFrame() override;

private:
    static constexpr float cycle = 10;
    float timeLeft = cycle;
};

} // namespace quorrin
