#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// A diagnostic to add to a scene while hunting a layout fault: every frame it logs the objects that have strayed
/// absurdly far or grown absurdly large.
class FindObjectsWithToLargeDistance : public Component {
protected:
    void onGui() override;
};

} // namespace quorrin
