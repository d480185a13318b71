#pragma once

#include "platform/graphics/geometry.hpp"

#include <vector>

namespace quorrin {

/// Straight stretches that can be walked both ways. Stretches meet where they share an end.
class PathGraph {
public:
    /// Adds a stretch from each point to the next.
    PathGraph& addPath(const std::vector<Vec2>& points);

    /// The corners of the shortest way between the walkable points nearest to these two, both included.
    /// Empty if there is no way.
    std::vector<Vec2> route(Vec2 from, Vec2 to) const;

private:
    struct Stretch {
        std::size_t from, to;
    };
    struct Spot {
        const Stretch* stretch;
        Vec2 point;
    };

    std::size_t nodeAt(Vec2 point);
    Spot nearestSpot(Vec2 point) const;

    std::vector<Vec2> nodes;
    std::vector<Stretch> stretches;
};

} // namespace quorrin
