/*
 * Stores paths as shared nodes joined by stretches, and finds the shortest way between two points
 * moved onto the nearest stretches. A Spot points into the stretches vector, so it is valid only
 * until a path is added.
 */
#include "platform/navigation/path_graph.hpp"

#include <optional>
#include <utility>

namespace quorrin {

PathGraph& PathGraph::addPath(const std::vector<Vec2>& points) {
    // Equal neighbours are skipped, so no stretch has zero length; nearestSpot divides by the
    // squared length.
    for (std::size_t next = 1; next < points.size(); ++next)
        if (points[next - 1] != points[next]) stretches.push_back({nodeAt(points[next - 1]), nodeAt(points[next])});
    return *this;
}

std::size_t PathGraph::nodeAt(Vec2 point) {
    // Paths join only where their coordinates are exactly equal.
    const auto index = static_cast<std::size_t>(std::ranges::find(nodes, point) - nodes.begin());
    if (index == nodes.size()) nodes.push_back(point);
    return index;
}

PathGraph::Spot PathGraph::nearestSpot(Vec2 point) const {
    Spot nearest{};
    for (const Stretch& stretch : stretches) {
        const Vec2 start = nodes[stretch.from], way = nodes[stretch.to] - start;
        const Vec2 along = (point - start) * way;
        // Projects the point onto the stretch; lerp keeps the foot between the ends. From (0, 0)
        // to (10, 0), the point (4, 3) gives 40 / 100 = 0.4 and the foot (4, 0).
        const Vec2 foot = lerp(start, start + way, (along.x + along.y) / way.squaredLength());
        if (!nearest.stretch || distance(point, foot) < distance(point, nearest.point)) nearest = {&stretch, foot};
    }
    return nearest;
}

std::vector<Vec2> PathGraph::route(Vec2 from, Vec2 to) const {
    if (stretches.empty()) return {};
    const Spot start = nearestSpot(from), goal = nearestSpot(to);
    // On one stretch the straight line is the whole way, with no node between.
    if (start.stretch == goal.stretch) return {start.point, goal.point};

    // Each node learns how far the goal is, and which node comes next. The graphs are too small to need a queue.
    std::vector<float> remaining(nodes.size(), INFINITY);
    std::vector<std::optional<std::size_t>> next(nodes.size());
    for (const std::size_t end : {goal.stretch->from, goal.stretch->to})
        remaining[end] = distance(nodes[end], goal.point);
    const auto shorten = [&](std::size_t node, std::size_t via) {
        const float length = remaining[via] + distance(nodes[node], nodes[via]);
        // Only a strictly shorter way counts, so the passes below come to an end. An unreached via
        // is infinitely far and changes nothing.
        if (length >= remaining[node]) return false;
        remaining[node] = length;
        next[node] = via;
        return true;
    };
    // Passes repeat until one of them shortens nothing.
    for (bool changed = true; std::exchange(changed, false);)
        for (const Stretch& stretch : stretches)
            if (shorten(stretch.from, stretch.to) || shorten(stretch.to, stretch.from)) changed = true;

    const auto total = [&](std::size_t node) { return distance(start.point, nodes[node]) + remaining[node]; };
    const std::size_t first = std::ranges::min({start.stretch->from, start.stretch->to}, {}, total);
    // Neither end of the starting stretch is connected to the goal.
    if (std::isinf(remaining[first])) return {};
    std::vector<Vec2> corners{start.point};
    for (std::optional node = first; node; node = next[*node])
        corners.push_back(nodes[*node]);
    corners.push_back(goal.point);
    return corners;
}

} // namespace quorrin
