// Draws the desktop's icons from the sprite of the window's icon, into a folder laid out like an icon theme:
//
//     quorrin-icons FOLDER    FOLDER/48x48/apps/quorrin.png and the other sizes, FOLDER/scalable/apps/quorrin.svg

#include "app/game.hpp"
#include "platform/desktop/bitmap.hpp"
#include "platform/desktop/rasteriser.hpp"
#include "platform/graphics/sprite_sheets.hpp"

#include <cstdio>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>

namespace fs = std::filesystem;
using namespace quorrin;

namespace {

/// The sizes that desktops look for in the hicolor theme.
constexpr int sides[] = {16, 24, 32, 48, 64, 128, 256, 512};

/// The sprite as a document of its own. Icon viewers older than SVG 2 know links only by their XLink name.
std::string scalableIcon() {
    std::string document = SpriteSheets::documentOf(gameIconSprite, "");
    for (size_t at = 0; (at = document.find(" href=\"", at)) != std::string::npos; at += 7)
        document.replace(at, 6, " xlink:href");
    const std::string svg = "<svg ";
    document.replace(0, svg.size(), R"(<svg xmlns:xlink="http://www.w3.org/1999/xlink" )");
    return document;
}

bool writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    return static_cast<bool>(file << text);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorrin-icons FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const std::string document = scalableIcon();
    if (!SpriteSheets::sizeOf(gameIconSprite) || !writeFile(folder / "scalable/apps/quorrin.svg", document)) {
        std::fprintf(stderr, "quorrin-icons: cannot draw %s into %s\n", gameIconSprite, folder.c_str());
        return 1;
    }
    for (const int side : sides) {
        Bitmap bitmap({{}, {side, side}}, side, side);
        rasterise(Picture{.sprite = gameIconSprite}, {side, side}, bitmap);
        const fs::path path = folder / fmt::format("{0}x{0}/apps/quorrin.png", side);
        fs::create_directories(path.parent_path());
        if (cairo_surface_write_to_png(bitmap.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "quorrin-icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
}
