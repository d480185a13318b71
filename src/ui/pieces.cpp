/*
 * Small building blocks that the larger layouts are put together from, and the geometry of the
 * tutorial's hand. pointer() draws the hand, while gloveOf() and fingertipOf() calculate where it
 * lies without needing a built object. The three agree only as long as the rotation angles match
 * turned() and the bob uses bobReach in both places.
 */
#include "ui/pieces.hpp"

#include "platform/animation/motions.hpp"

namespace quorrin {

Layout paragraph(std::string name, Caption caption, const TextStyle& style) {
    return label(std::move(name), std::move(caption), style.wrapped()).fillWidth();
}

// The icon scales with the text: a style of size 44 gets an icon of 59.4.
Layout priceTag(std::string labelName, std::string icon, const TextStyle& style) {
    return row({image("Icon", std::move(icon)).size(style.size * 1.35f), label(std::move(labelName), "", style)})
        .gap(10);
}

Layout progressBar(std::string name, std::string fillName, const BoxStyle& fill) {
    // The filling spans the whole track from the start; progress changes the fill amount of its
    // Image, not its size.
    const Layout filling = box(std::move(fillName), fill).fill().wire<Image>([](Image& bar) { bar.setFillAmount(0); });
    return box(std::move(name), theme::track, {filling}).fillWidth().height(48);
}

Layout card(std::string name, Layouts children) {
    return box(std::move(name), theme::card, std::move(children)).asColumn(12).padding({20, 20, 20, 30});
}

Layout band(std::string name, Layouts children) {
    return box(std::move(name), theme::inset, std::move(children)).asRow(20).padding(26, 16).fillWidth();
}

// "Value" and "Gain" have fixed widths and "Name" takes the rest, so the figures line up from one
// row to the next. Both start out empty.
Layout statRow(std::string name, std::string icon, Caption caption) {
    return band(std::move(name), {image("Icon", std::move(icon)).size(80),
                                  label("Name", std::move(caption), theme::body.left()).fillWidth(),
                                  label("Value", "", theme::body.right()).size(180, 56),
                                  label("Gain", "", theme::body.right().colored(theme::gain)).size(170, 56)});
}

Layout pictureWell(std::string imageName, std::string sprite) {
    return box("", theme::skyWell, {image(std::move(imageName), std::move(sprite)).fill().margin(20, 20)}).size(340);
}

// The icon begins 32 left of the pill and is 92 wide, so it ends at 60; the label's left margin of
// 64 keeps the text just clear of it.
Layout counter(std::string name, std::string labelName, std::string icon) {
    return box(std::move(name), theme::pill,
               {label(std::move(labelName), "", theme::light).fill().margin({64, 4, 22, 4}),
                image("Icon", std::move(icon)).size(92).anchor(Anchor::Left, -32, 0)})
        .size(280, 80);
}

Layout alertBadge(std::string name) {
    return image(std::move(name), "icons/alert")
        .size(62)
        .anchor(Anchor::TopRight, 18, -20)
        .moving(motion::pulse(.14f, 1));
}

namespace {

/// How far the hand bobs along its arm, either way.
constexpr float bobReach = 16;

/// From a hand's middle, pointing up, to the same point of a hand pointing that way.
Vec2 turned(Vec2 offset, Pointing direction) {
    // Quarter turns with y growing downwards. The fingertip at {-8, -45} becomes {45, -8} when
    // pointing right and {-45, 8} when pointing left.
    switch (direction) {
    case Pointing::Up: return offset;
    case Pointing::Down: return {-offset.x, -offset.y};
    case Pointing::Left: return {offset.y, -offset.x};
    case Pointing::Right: return {-offset.y, offset.x};
    }
    // Reached only by a value outside the four directions.
    return offset;
}

// A turn can make the origin a different corner: pointing down, it becomes the lower right one.
// Taking the smaller and larger coordinates restores a rectangle with a positive size.
Rect turned(Vec2 centre, Rect part, Pointing direction) {
    const Vec2 a = centre + turned(part.origin, direction), b = centre + turned(part.end(), direction);
    const Vec2 from{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {from, Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} - from};
}

} // namespace

std::array<Rect, 2> gloveOf(Vec2 centre, float size, Pointing direction) {
    // The icon is drawn on 96 x 96, its finger up from x 30 to 51 and its palm and cuff from x 11 to 88.
    const float unit = size / 96;
    // Offsets count from the middle of the drawing, 48: x 30 becomes -18. The bob is in pixels, so
    // it is divided by the unit here and multiplied back, and stays 16 at any size. It lengthens
    // the finger upwards and the palm downwards.
    const Rect finger{Vec2{-18, -45 - bobReach / unit} * unit, Vec2{21, 37 + bobReach / unit} * unit};
    const Rect palm{Vec2{-37, -12} * unit, Vec2{77, 58 + bobReach / unit} * unit};
    return {turned(centre, finger, direction), turned(centre, palm, direction)};
}

// Leaves the bob out. For a hand of 140 pointing up, the tip is about 11.7 left of the middle and
// 65.6 above it.
Vec2 fingertipOf(Vec2 centre, float size, Pointing direction) {
    return centre + turned(Vec2{-8, -45} * (size / 96), direction);
}

Layout pointer(std::string name, Pointing direction) {
    // Indexed by Pointing, so the order must follow the enum, and the angles must agree with
    // turned().
    constexpr float degrees[] = {0, 180, -90, 90};
    // The bob is vertical here and sits inside the rotated group, so it is turned along with the
    // hand and always runs along the arm.
    const Layout hand = image("icons/hand").fill().moving(motion::bob({0, bobReach}, .8f));
    return group(std::move(name), {group({hand}).rotated(degrees[static_cast<int>(direction)])})
        .size(140)
        .ignoresInput();
}

} // namespace quorrin
