#pragma once

#include "platform/scene/object.hpp"

namespace quorrin {

/// The two ends of a worker's walk.
struct WalkPoints {
    Handle<Object> start, end;

    /// Copies for one more worker, one `step` from the originals for every worker who is there already.
    WalkPoints copyForNewWorker(Vec2 step) const;
};

/// Where `point` lies in the space in which `mover` is positioned.
Vec2 positionFor(const Object& mover, const Object& point);

} // namespace quorrin
