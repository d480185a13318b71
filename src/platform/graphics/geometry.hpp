#pragma once

#include <algorithm>
#include <cmath>

namespace quorrin {

/// A point or a size in canvas pixels; y grows downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    constexpr float squaredLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(squaredLength()); }
};

inline constexpr Vec2 canvasSize{1080, 1920};

struct Rect {
    Vec2 origin;
    Vec2 size;

    constexpr Vec2 end() const { return origin + size; }
    constexpr Vec2 centre() const { return origin + size / 2; }
    constexpr bool empty() const { return size.x <= 0 || size.y <= 0; }
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool contains(Vec2 p) const {
        return p.x >= origin.x && p.y >= origin.y && p.x < end().x && p.y < end().y;
    }
    constexpr Rect intersection(const Rect& o) const {
        const Vec2 from{std::max(origin.x, o.origin.x), std::max(origin.y, o.origin.y)};
        return {from, Vec2{std::min(end().x, o.end().x), std::min(end().y, o.end().y)} - from};
    }
    constexpr Rect grown(float by) const { return {origin - Vec2{by, by}, size + Vec2{2 * by, 2 * by}}; }
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Vec2 origin() const { return {left, top}; }
    constexpr Vec2 total() const { return {left + right, top + bottom}; }
};

/// An affine map from an object's own space to the space around it.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales and turns (clockwise) about `pivot`, and puts that point at `position`.
    static Transform place(Vec2 position, Vec2 pivot, Vec2 scale, float degrees);

    Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;
    /// The upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// The point `fraction` of the way from `a` to `b`, never beyond either.
inline Vec2 lerp(Vec2 a, Vec2 b, float fraction) {
    return a + (b - a) * std::clamp(fraction, 0.0f, 1.0f);
}

/// Like lerp, easing in and out.
float smoothStep(float from, float to, float fraction);

/// One step of a critically damped spring; `velocity` carries over from step to step.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

} // namespace quorrin
