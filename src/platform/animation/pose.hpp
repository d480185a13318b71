#pragma once

#include "platform/graphics/color.hpp"
#include "platform/graphics/geometry.hpp"

#include <functional>

namespace quorrin {

/// How far an animation has moved an object's picture from its resting place.
struct Pose {
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;

    Pose operator*(const Pose& o) const {
        return {offset + o.offset, scale * o.scale, rotation + o.rotation, alpha * o.alpha};
    }
};

/// What a component may change about its object for one drawing.
struct Look {
    Pose pose;
    Color tint;
    bool grey = false;
};

/// A decorative movement: the pose at so many seconds after the object was shown. It costs nothing unless drawn.
using Motion = std::function<Pose(float seconds)>;

} // namespace quorrin
