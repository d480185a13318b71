#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Fades its object towards an alpha. The object takes taps only once it has become fully opaque.
class CloseupFadeOut : public Component {
public:
    /// The alpha to reach.
    float fade = 0;

protected:
    void onFrame() override;

private:
    float currentSpeed = 0;
};

} // namespace quorrin
