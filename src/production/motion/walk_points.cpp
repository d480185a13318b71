#include "production/motion/walk_points.hpp"

#include "platform/scene/layout.hpp"

namespace quorrin {
namespace {

constexpr Vec2 stepAside{25, 4};
/// Every other worker stands in a front rank, or a full crew would hide each other's faces.
constexpr Vec2 frontRank{0, 56};

Handle<Object> copyOf(const Object& point, Vec2 shift) {
    const Vec2 position = point.position() + shift;
    return point.parent()->instantiate(group(point.name()).at(position.x, position.y));
}

} // namespace

WalkPoints WalkPoints::copyForNewWorker() const {
    const int colleagues = start->parent()->childCount();
    const Vec2 shift = stepAside * static_cast<float>(colleagues) + (colleagues % 2 == 1 ? frontRank : Vec2());
    return {copyOf(*start, shift), copyOf(*end, shift)};
}

Vec2 positionFor(const Object& mover, const Object& point) {
    return mover.parent()->worldTransform().inverse()(point.worldPosition());
}

} // namespace quorrin
