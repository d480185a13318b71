/*
 * Draws sprites and boxes into a Bitmap with Cairo. A sprite's SVG document is parsed and
 * rendered, then tinted and glossed within its own ink; a box is built up from lip, face and
 * highlight. Problems with a sprite come back as text, which lets worker threads draw while the
 * caller does the logging.
 */
#include "platform/desktop/rasteriser.hpp"

#include "platform/graphics/sprite_sheets.hpp"
#include "platform/services/log.hpp"

#include <librsvg/rsvg.h>
#include <numbers>

namespace quorrin {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;
using Svg = Owned<RsvgHandle, g_object_unref>;
using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

Svg loadSprite(const std::string& document, std::string& problem) {
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (error) {
        problem = error->message;
        g_error_free(error);
    }
    // On a parse error the handle is null, and render then draws nothing.
    return svg;
}

void render(const Svg& svg, cairo_t* pen, Vec2 size) {
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (svg) rsvg_handle_render_document(svg.get(), pen, &viewport, nullptr);
}

void useGradient(cairo_t* pen, Vec2 from, Vec2 to, Color first, Color last) {
    const Pattern gradient(cairo_pattern_create_linear(from.x, from.y, to.x, to.y));
    cairo_pattern_add_color_stop_rgba(gradient.get(), 0, first.r, first.g, first.b, first.a);
    cairo_pattern_add_color_stop_rgba(gradient.get(), 1, last.r, last.g, last.b, last.a);
    // The pen takes its own reference to the pattern, so it outlives the local owner.
    cairo_set_source(pen, gradient.get());
}

void roundedRectangle(cairo_t* pen, Rect rect, float radius) {
    // The radius is held to half the shorter side, or the corners would overlap: a 100 by 20 box
    // asking for 15 gets 10. Cairo joins the four arcs with straight edges.
    radius = std::max(0.0f, std::min({radius, rect.size.x / 2, rect.size.y / 2}));
    const Rect inner = rect.grown(-radius);
    cairo_new_path(pen);
    cairo_arc(pen, inner.end().x, inner.origin.y, radius, -quarterTurn, 0);
    cairo_arc(pen, inner.end().x, inner.end().y, radius, 0, quarterTurn);
    cairo_arc(pen, inner.origin.x, inner.end().y, radius, quarterTurn, 2 * quarterTurn);
    cairo_arc(pen, inner.origin.x, inner.origin.y, radius, 2 * quarterTurn, 3 * quarterTurn);
    cairo_close_path(pen);
}

} // namespace

void rasterise(const Picture& picture, Vec2 size, Bitmap& bitmap) {
    const std::string problem =
        rasterise(picture, SpriteSheets::documentOf(picture.sprite, picture.styleSheet), size, bitmap);
    if (!problem.empty()) Log::error("The sprite \"" + picture.sprite + "\" cannot be drawn: " + problem);
}

std::string rasterise(const Picture& picture, const std::string& document, Vec2 size, Bitmap& bitmap) {
    cairo_t* pen = bitmap.pen();
    if (picture.radialFill < 1) {
        cairo_move_to(pen, size.x / 2, size.y / 2);
        // The wedge starts at the top and runs clockwise, since y points down: a fill of .25 ends
        // at angle 0, the right. The radius is the whole diagonal, so the arc stays outside the
        // corners, and the clip also holds for the overlay and gloss.
        cairo_arc(pen, size.x / 2, size.y / 2, size.length(), -quarterTurn, quarterTurn * (4 * picture.radialFill - 1));
        cairo_clip(pen);
    }
    std::string problem;
    const Svg svg = loadSprite(document, problem);
    render(svg, pen, size);

    // From here paint lands only where the sprite left ink and keeps its alpha, so clear pixels
    // stay clear.
    cairo_set_operator(pen, CAIRO_OPERATOR_ATOP);
    if (picture.overlay.a > 0) {
        bitmap.useColor(picture.overlay);
        cairo_paint(pen);
    }
    if (picture.gloss > 0) {
        useGradient(pen, {}, size * .6f, Color{}.withAlpha(picture.gloss), Color{}.withAlpha(0));
        cairo_paint(pen);
    }
    return problem;
}

void rasterise(const BoxStyle& box, Vec2 size, Bitmap& bitmap) {
    cairo_t* pen = bitmap.pen();
    // Fills with whatever source is set at the time, so the colour must be chosen before each
    // call; afterwards the source is the outline's colour.
    const auto fillAndOutline = [&](const Rect& rect) {
        roundedRectangle(pen, rect, box.radius);
        cairo_fill_preserve(pen);
        bitmap.useColor(box.outline);
        cairo_set_line_width(pen, box.outlineWidth);
        cairo_stroke(pen);
    };
    // A stroke is centred on its path, so the face shrinks by half the outline to keep it inside:
    // a width of 4 moves each edge in by 2.
    Rect face = Rect{{}, size}.grown(-box.outlineWidth / 2);
    if (box.lipHeight > 0) {
        bitmap.useColor(box.lip);
        fillAndOutline(face);
        // The shortened face is drawn over the full one, leaving the lip's colour showing below
        // it.
        face.size.y -= box.lipHeight;
    }
    useGradient(pen, {}, {0, face.end().y}, box.top, box.bottom);
    fillAndOutline(face);

    // With a radius of 20 and a face 100 high, the inset is 17 and the bar 10 thick, 13 below the
    // top; a face no wider than 34 gets none. SdlPainter::drawInPieces allows 10 units for the
    // bar's ends and repeats the columns between, so those must stay alike.
    const float inset = std::min(box.radius, face.size.y / 2) * .85f;
    if (box.highlight && face.size.x > 2 * inset) {
        const float thickness = std::min(10.0f, face.size.y / 10);
        roundedRectangle(pen, {face.origin + Vec2{inset, thickness * 1.3f}, {face.size.x - 2 * inset, thickness}},
                         thickness);
        bitmap.useColor(Color{}.withAlpha(.45f));
        cairo_fill(pen);
    }
}

} // namespace quorrin
