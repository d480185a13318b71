#include "production/motion/walk_points.hpp"

#include "platform/scene/layout.hpp"

namespace quorrin {
namespace {

constexpr float stepDown = 12;
constexpr Vec2 stepAside{stepDown / 0.64f, stepDown};

Handle<Object> copyOf(const Object& point, Vec2 shift) {
    const Vec2 position = point.position() + shift;
    return point.parent()->instantiate(group(point.name()).at(position.x, position.y));
}

} // namespace

WalkPoints WalkPoints::copyForNewWorker() const {
    const Vec2 shift = stepAside * static_cast<float>(start->parent()->childCount());
    return {copyOf(*start, shift), copyOf(*end, shift)};
}

Vec2 positionFor(const Object& mover, const Object& point) {
    return mover.parent()->worldTransform().inverse()(point.worldPosition());
}

} // namespace quorrin
