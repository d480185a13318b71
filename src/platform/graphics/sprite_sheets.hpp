#pragma once

#include "platform/graphics/geometry.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The art under assets/art. A sprite is a <symbol> of a sheet and is named "folder/sheet/id", or
/// "folder/sheet/id@palette" to apply the sheet's <style data-palette="palette">.
namespace quorrin::SpriteSheets {

/// The size at which the sprite was drawn, or nothing if there is no such sprite.
std::optional<Vec2> sizeOf(std::string_view sprite);

/// An SVG document that holds this sprite and only what it uses; empty if there is no such sprite. Any thread may ask.
std::string documentOf(std::string_view sprite, std::string_view styleSheet = {});

} // namespace quorrin::SpriteSheets
