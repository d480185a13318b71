/*
 * Builds, combines and inverts 2D transforms, held as two axes and an origin, and eases values
 * over time. The easing functions keep no state: the caller holds the velocity between calls.
 */
#include "platform/graphics/geometry.hpp"

#include <numbers>

namespace quorrin {

Transform Transform::place(Vec2 position, Vec2 pivot, Vec2 scale, float degrees) {
    Transform result{{scale.x, 0}, {0, scale.y}, {}};
    if (degrees != 0) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians), sin = std::sin(radians);
        result.xAxis = Vec2{cos, sin} * scale.x;
        result.yAxis = Vec2{-sin, cos} * scale.y;
    }
    // The origin is still zero here, so this lands the pivot on the position: with position (10,
    // 10), pivot (2, 0) and scale 2 it becomes (6, 10).
    result.origin = position - result(pivot);
    return result;
}

// The inner transform is applied first, then this one.
Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {-1, -1}}; // A flattened object contains no point.
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Works only while the origin is still zero, as the call then applies the inverted axes alone.
    result.origin = -result(origin);
    return result;
}

// Absolute axis parts give the extent whichever way the rectangle is turned: 4 by 2 at 90 degrees
// becomes 2 by 4.
Rect Transform::bounds(const Rect& rect) const {
    const Vec2 size{std::abs(xAxis.x) * rect.size.x + std::abs(yAxis.x) * rect.size.y,
                    std::abs(xAxis.y) * rect.size.x + std::abs(yAxis.y) * rect.size.y};
    return {(*this)(rect.centre()) - size / 2, size};
}

float smoothStep(float from, float to, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    return from + (to - from) * t * t * (3 - 2 * t);
}

// Follows a critically damped spring, whose exponential decay stays stable at long time steps. The
// floor on smoothTime prevents a division by zero.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float gap = current - target;
    const float drift = (velocity + omega * gap) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return target + (gap + drift) * decay;
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

} // namespace quorrin
