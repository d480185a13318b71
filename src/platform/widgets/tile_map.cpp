/*
 * Maps world points to grid cells and keeps one image per cell, created on first use and given a
 * new sprite after that.
 */
#include "platform/widgets/tile_map.hpp"

#include "platform/widgets/image.hpp"

namespace quorrin {

TileMap::Cell TileMap::worldToCell(Vec2 worldPoint) const {
    const Vec2 inCells = object().worldTransform().inverse()(worldPoint) / cellSize;
    // Floor is needed because a plain cast would send -0.5 to cell 0 instead of -1.
    return {static_cast<int>(std::floor(inCells.x)), static_cast<int>(std::floor(inCells.y))};
}

void TileMap::setTile(Cell cell, const std::string& sprite) {
    Handle<Image>& tile = tiles[cell];
    if (tile) return tile->setSprite(sprite);
    const Vec2 corner = Vec2{cell.column, cell.row} * cellSize;
    tile =
        object().instantiate(image(sprite).size(cellSize).pivot(Anchor::TopLeft).at(corner.x, corner.y))->get<Image>();
}

} // namespace quorrin
