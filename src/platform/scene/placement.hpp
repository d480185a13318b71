#pragma once

#include "platform/graphics/painter.hpp"

namespace quorrin {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 0}, Top{.5, 0}, TopRight{1, 0};
inline constexpr Vec2 Left{0, .5}, Centre{.5, .5}, Right{1, .5};
inline constexpr Vec2 BottomLeft{0, 1}, Bottom{.5, 1}, BottomRight{1, 1};
} // namespace Anchor

enum class Sizing { Content, Fixed, Fill };
enum class Flow { None, Row, Column, Grid };

/// How an object wants to sit in its parent, and how it lays out its children.
struct Placement {
    enum class Kind { Automatic, Anchored, Positioned };

    /// First, where drawing reads it right after the arranged box.
    Vec2 pivot = Anchor::Centre;
    Kind kind = Kind::Automatic;
    Sizing width = Sizing::Content;
    Sizing height = Sizing::Content;
    Vec2 fixedSize;
    Vec2 anchor = Anchor::Centre;
    Insets margin;

    Flow flow = Flow::None;
    int columns = 1;
    float gap = 0;
    Insets padding;
    Align along = Align::Centre;
    Align across = Align::Centre;
};

/// What the layout has worked out for an object.
struct ArrangedBox {
    bool stale = true;
    bool measured = false;
    Vec2 measuredFor;
    Vec2 measuredSize;
    // Last, where drawing reads them, next to the placement's pivot.
    Vec2 pivotPoint;
    Vec2 size;
};

} // namespace quorrin
