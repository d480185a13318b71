#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Brings out the figures at the city's buildings.
class VovuvAnimations : public Component {
public:
    /// Called whenever the happiness rises.
    void activateVovuvAnmiations();
};

} // namespace quorrin
