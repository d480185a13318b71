#pragma once

#include "platform/navigation/path_graph.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

/// Lays a graph over its object, measured from the top left corner, for the agents below it. It may scroll and zoom.
class PathArea : public Component {
public:
    explicit PathArea(PathGraph graph) : graph(std::move(graph)) {}

    const PathGraph graph;

    /// Where an object's pivot is in the area.
    Vec2 placeOf(const Object& thing) const { return object().worldTransform().inverse()(thing.worldPosition()); }
    void put(Object& thing, Vec2 place) const { thing.setWorldPosition(object().worldTransform()(place)); }
};

/// Walks its object along the paths of the nearest PathArea above it. It never turns the object.
class PathAgent : public Component {
public:
    /// Pixels of the area per second.
    explicit PathAgent(float speed) : speed(speed) {}

    float speed;

    /// Sets out for the walkable point nearest to where the target is now.
    void setDestination(const Object& target);
    Vec2 place() const { return place_; }
    /// The way to the next corner; zero once it has arrived.
    Vec2 heading() const { return corners.empty() ? Vec2() : corners.back() - place_; }
    const PathArea& area() const { return *area_; }

protected:
    void onCreate() override;
    void onFrame() override;

private:
    Handle<PathArea> area_;
    Vec2 place_;
    /// The next one is the last.
    std::vector<Vec2> corners;
};

/// A circle around its object's pivot, in pixels of the PathArea that it lies in.
class Trigger : public Component {
public:
    explicit Trigger(float radius) : radius(radius) {}

    const float radius;

    bool touches(const Trigger& other) const;
};

} // namespace quorrin
