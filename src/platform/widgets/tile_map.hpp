#pragma once

#include "platform/scene/component.hpp"

#include <map>

namespace quorrin {

class Image;

/// A grid of square cells from its object's top left corner, each empty or showing one sprite. For small maps.
class TileMap : public Component {
public:
    struct Cell {
        int column = 0, row = 0;
        auto operator<=>(const Cell&) const = default;
    };

    explicit TileMap(float cellSize) : cellSize(cellSize) {}

    Cell worldToCell(Vec2 worldPoint) const;
    void setTile(Cell cell, const std::string& sprite);
    int tileCount() const { return static_cast<int>(tiles.size()); }

private:
    float cellSize;
    std::map<Cell, Handle<Image>> tiles;
};

} // namespace quorrin
