#pragma once

#include "platform/graphics/geometry.hpp"

#include <vector>

namespace quorrin {

class Object;

/// The arithmetic of rows, columns, grids and anchors. It runs only when someone asks where a thing is, and
/// visits only the branches that have changed.
class Arrangement {
public:
    static void update(const Object& anyObjectOfTheScene);

private:
    struct Slot {
        Object* object;
        Rect rect;
    };

    static void arrange(Object& object);
    static void put(Object& object, Rect outer);
    static Vec2 outerSize(Object& object, Vec2 room);
    static Vec2 contentSize(Object& object, Vec2 room);
    static Vec2 flow(Object& object, Vec2 room, std::vector<Slot>& slots);
    static Vec2 flowInLine(const Object& object, Vec2 room, std::vector<Slot>& slots);
    static Vec2 flowInGrid(const Object& object, Vec2 room, std::vector<Slot>& slots);
};

} // namespace quorrin
