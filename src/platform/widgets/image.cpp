/*
 * Shows a sprite or a rounded box, the box taking precedence while there is one. Setters that
 * alter the raster go through changed(), which drops the cached key, while the tint and a straight
 * fill only alter the stamp when painting. paint() applies the tint, the fit and the fill in that
 * order, then draws the picture once or tile by tile; a box branches off right after the tint.
 */
#include "platform/widgets/image.hpp"

#include "platform/graphics/sprite_sheets.hpp"
#include "platform/services/log.hpp"

#include <fmt/core.h>

namespace quorrin {

void Image::setSprite(std::string_view sprite) {
    // While a box is shown, even the same name must go on, as the box has to give way to the
    // sprite.
    if (!box && picture.sprite == sprite) return;
    const std::optional<Vec2> size = sprite.empty() ? Vec2{} : SpriteSheets::sizeOf(sprite);
    if (!size) Log::error(fmt::format("There is no sprite \"{}\" for {}", sprite, object().path()));
    // Compares with the old box and size, so it must come before both are replaced. Sprites of
    // equal size swap without a new layout.
    changed(box || size != spriteSize);
    box.reset();
    picture.sprite = sprite;
    spriteSize = size.value_or(Vec2{});
}

void Image::setBox(const BoxStyle& style) {
    // Only the step from sprite to box affects the size, as a box has no natural size; a new style
    // needs just a new raster.
    changed(!box);
    if (box)
        *box = style;
    else
        box = std::make_unique<BoxStyle>(style);
}

void Image::setFillAmount(double amount) {
    // Negative amounts and NaN fail the comparison and become 0; amounts above 1 become 1.
    fill = amount > 0 ? static_cast<float>(std::min(amount, 1.0)) : 0;
    constexpr float radialSteps = 90; // Every step is a raster of its own.
    // An amount of 0.504 gives 45.36 steps, rounded to 45, so the picture gets 0.5 and nearby
    // amounts share a raster. The fill method is read here, so it has to be set before the amount.
    if (fillMethod == FillMethod::Radial) setMaterial(picture.radialFill, std::round(fill * radialSteps) / radialSteps);
}

// Leaves the key alone when the value is the same, so setting it repeatedly causes no new raster.
// The material never affects the size.
template <class T>
void Image::setMaterial(T& property, T value) {
    if (property == value) return;
    property = std::move(value);
    changed(false);
}

void Image::setClassColor(const std::string& cssClass, Color color) {
    classColors[cssClass] = color;
    restyle();
}

void Image::clearClassColor(const std::string& cssClass) {
    if (classColors.erase(cssClass) > 0) restyle();
}

void Image::restyle() {
    std::string styleSheet;
    // The map is sorted by class, so the same colours give the same style sheet, and with it the
    // same key, in whatever order they were set.
    for (const auto& [cssClass, color] : classColors)
        styleSheet += fmt::format(".{0}{{fill:{1};stop-color:{1};fill-opacity:{2}}}", cssClass, color.html(), color.a);
    setMaterial(picture.styleSheet, styleSheet);
}

void Image::setOverlay(Color color) {
    setMaterial(picture.overlay, color);
}

void Image::setGloss(float strength) {
    setMaterial(picture.gloss, strength);
}

// Only Contain heeds the known sides, and the width goes first: a sprite of 200 by 100 with a
// known width of 50 becomes 50 by 25.
Vec2 Image::naturalSize(Vec2 known, float) const {
    if (fit != Fit::Contain || spriteSize.x <= 0) return spriteSize;
    if (std::isfinite(known.x)) return spriteSize * (known.x / spriteSize.x);
    if (std::isfinite(known.y)) return spriteSize * (known.y / spriteSize.y);
    return spriteSize;
}

// The cache key is made from this text, so whatever changes the raster must appear in it. The tint
// and the straight fill are left out, as they are applied when drawing.
std::string Image::describeContent() const {
    const auto text = [](Color color) { return fmt::format("{}{}", color.html(), color.a); };
    if (box)
        return fmt::format("box {} {} {} {} {} {} {} {}", text(box->top), text(box->bottom), box->radius,
                           box->outlineWidth, text(box->outline), box->lipHeight, text(box->lip), box->highlight);
    return fmt::format("{} {} {} {} {}", picture.sprite, picture.styleSheet, text(picture.overlay), picture.gloss,
                       picture.radialFill);
}

Rect Image::filledPart(const Stamp& stamp, float amount) const {
    Rect part = stamp.rect;
    if (fillMethod == FillMethod::Horizontal) part.size.x *= amount;
    if (fillMethod == FillMethod::Vertical) {
        // Moves the top down so that the bottom stays put: at 0.25 a height of 100 starts 75 lower
        // and is 25 high. A radial fill keeps the whole rectangle, as the picture itself carries
        // it.
        part.origin.y += part.size.y * (1 - amount);
        part.size.y *= amount;
    }
    return stamp.clip.intersection(stamp.transform.bounds(part));
}

void Image::paint(Painter& painter, Stamp stamp) const {
    if (fill <= 0) return;
    stamp.tint = stamp.tint * tint;
    if (box) return paintBox(painter, stamp);
    if (spriteSize.x <= 0) return;
    if (fit == Fit::Contain) {
        // The smaller ratio wins: a sprite of 200 by 100 in a square of 100 is scaled by 0.5 and
        // drawn 100 by 50, centred.
        const Vec2 size = spriteSize * std::min(stamp.rect.size.x / spriteSize.x, stamp.rect.size.y / spriteSize.y);
        stamp.rect = {stamp.rect.centre() - size / 2, size};
    }
    // Comes after the fitting, so that the fill is a share of the sprite as drawn and not of the
    // empty margins.
    if (fill < 1) stamp.clip = filledPart(stamp, fill);
    if (fit == Fit::Tile) return paintTiles(painter, stamp);
    painter.draw(picture, key(), stamp);
}

// Sprites never count as opaque, and neither do rounded corners, which leave pixels bare. The
// colour of an outline or lip without width does not matter.
bool Image::isOpaque() const {
    const auto solid = [](float width, Color color) { return width <= 0 || color.a >= 1; };
    return box && fill >= 1 && tint.a >= 1 && box->radius <= 0 && box->top.a >= 1 && box->bottom.a >= 1 &&
           solid(box->outlineWidth, box->outline) && solid(box->lipHeight, box->lip);
}

void Image::paintBox(Painter& painter, const Stamp& stamp) const {
    Stamp part = stamp;
    // A horizontal bar is drawn in two halves. At a fill of 0.6 a bar 100 wide shows its first 30
    // here; below, the raster moves left by 40 and its last 30 land between 30 and 60.
    if (fill < 1) part.clip = filledPart(stamp, fillMethod == FillMethod::Horizontal ? fill / 2 : fill);
    painter.draw(*box, key(), part);
    if (fill == 1 || fillMethod != FillMethod::Horizontal) return;

    // The right half of a bar is the same raster moved left, which keeps its round end at any length.
    const float middle = part.clip.end().x;
    part.clip = stamp.clip.intersection({{middle, 0}, canvasSize});
    part.rect.origin.x -= part.rect.size.x * (1 - fill);
    painter.draw(*box, key(), part);
}

void Image::paintTiles(Painter& painter, Stamp stamp) const {
    const Rect area = stamp.rect;
    stamp.clip = stamp.clip.intersection(stamp.transform.bounds(area));
    if (stamp.clip.empty()) return;
    // Takes the clip back into the object's own units, so that only tiles in sight are drawn.
    const Rect seen = stamp.transform.inverse().bounds(stamp.clip).intersection(area);
    // The grid starts at the origin of those units, not at the corner of the rectangle: with tiles
    // 50 wide and sight from 130, the first starts at 100. The clip cuts off what sticks out.
    const Vec2 first{std::floor(seen.origin.x / spriteSize.x), std::floor(seen.origin.y / spriteSize.y)};
    // A tile that would show less than half a unit is left out, so rounding errors add no extra
    // row or column.
    for (float y = first.y * spriteSize.y; y < seen.end().y - .5f; y += spriteSize.y) {
        for (float x = first.x * spriteSize.x; x < seen.end().x - .5f; x += spriteSize.x) {
            stamp.rect = {{x, y}, spriteSize};
            painter.draw(picture, key(), stamp);
        }
    }
}

Layout image(std::string name, std::string sprite, Image::Fit fit) {
    // The closure owns the name and the fit, so the arguments need not outlive this call.
    return Layout().named(std::move(name)).then([sprite = std::move(sprite), fit](Object& object) {
        const Handle<Image> image = object.add<Image>();
        image->fit = fit;
        image->setSprite(sprite);
    });
}

Layout image(std::string sprite) {
    return image("", std::move(sprite));
}

Layout box(std::string name, const BoxStyle& style, Layouts children) {
    return group(std::move(name), std::move(children)).then([style](Object& object) {
        object.add<Image>()->setBox(style);
    });
}

} // namespace quorrin
