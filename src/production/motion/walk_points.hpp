#pragma once

#include "platform/scene/object.hpp"

namespace quorrin {

/// The two ends of a worker's walk.
struct WalkPoints {
    Handle<Object> start, end;

    /// Copies for one more worker, beside the originals: the more there are, the lower and further to the right.
    WalkPoints copyForNewWorker() const;
};

/// Where `point` lies in the space in which `mover` is positioned.
Vec2 positionFor(const Object& mover, const Object& point);

} // namespace quorrin
