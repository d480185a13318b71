/*
 * Makes shifted copies of a worker's two walking points, and converts a point's world position
 * into the space of a mover's parent.
 */
#include "production/motion/walk_points.hpp"

#include "platform/scene/layout.hpp"

namespace quorrin {
namespace {

Handle<Object> copyOf(const Object& point, Vec2 shift) {
    const Vec2 position = point.position() + shift;
    return point.parent()->instantiate(group(point.name()).at(position.x, position.y));
}

} // namespace

WalkPoints WalkPoints::copyForNewWorker(Vec2 step) const {
    // Counted before copying, because each copy of the start becomes another child of this parent.
    // With 2 children and a step of (10, 0), both ends shift by (20, 0).
    const int colleagues = start->parent()->childCount();
    const Vec2 shift = step * static_cast<float>(colleagues);
    return {copyOf(*start, shift), copyOf(*end, shift)};
}

Vec2 positionFor(const Object& mover, const Object& point) {
    return mover.parent()->worldTransform().inverse()(point.worldPosition());
}

} // namespace quorrin
