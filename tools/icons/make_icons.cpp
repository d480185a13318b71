// Draws the desktop's icons from the sprite of the window's icon, into a folder laid out like an icon theme:
//
//     quorrin-icons FOLDER    FOLDER/48x48/apps/quorrin.png and the other sizes, FOLDER/scalable/apps/quorrin.svg

#include "app/game.hpp"
#include "platform/desktop/owned.hpp"
#include "platform/graphics/sprite_sheets.hpp"

#include <cstdio>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <librsvg/rsvg.h>

namespace fs = std::filesystem;
using namespace quorrin;

namespace {

/// The sizes that desktops look for in the hicolor theme.
constexpr int sides[] = {16, 24, 32, 48, 64, 128, 256, 512};

/// The sprite as a document of its own. Icon viewers older than SVG 2 know links only by their XLink name.
std::string scalableIcon() {
    std::string document = SpriteSheets::documentOf(gameIconSprite, "");
    const std::string link = " href=\"", xlink = " xlink:href=\"";
    for (size_t at = 0; (at = document.find(link, at)) != std::string::npos; at += xlink.size())
        document.replace(at, link.size(), xlink);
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
    // The pictures are drawn from the scalable icon itself, so that one that does not draw stops the build.
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!SpriteSheets::sizeOf(gameIconSprite) || error || !writeFile(folder / "scalable/apps/quorrin.svg", document)) {
        std::fprintf(stderr, "quorrin-icons: cannot draw %s into %s: %s\n", gameIconSprite, folder.c_str(),
                     error ? error->message : "no such sprite, or no room");
        return 1;
    }
    for (const int side : sides) {
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
        const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, static_cast<double>(side), static_cast<double>(side)};
        const fs::path path = folder / fmt::format("{0}x{0}/apps/quorrin.png", side);
        fs::create_directories(path.parent_path());
        if (!rsvg_handle_render_document(svg.get(), pen.get(), &viewport, nullptr) ||
            cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "quorrin-icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
}
