#pragma once

#include "platform/graphics/color.hpp"
#include "platform/graphics/geometry.hpp"
#include "platform/services/service.hpp"

#include <string>
#include <vector>

namespace quorrin {

/// A sprite with everything that changes its pixels.
struct Picture {
    std::string sprite;
    std::string styleSheet;
    Color overlay = transparent;
    float gloss = 0;
    float radialFill = 1;
};

/// A rounded rectangle with a vertical gradient.
struct BoxStyle {
    Color top;
    Color bottom = top;
    float radius = 0;
    float outlineWidth = 0;
    Color outline = transparent;
    /// The darker edge below the face that makes a button look thick.
    float lipHeight = 0;
    Color lip = transparent;
    bool highlight = false;

    constexpr BoxStyle rounded(float to) const {
        return {top, bottom, to, outlineWidth, outline, lipHeight, lip, highlight};
    }
};

enum class Align { Start, Centre, End };

struct TextStyle {
    float size = 40;
    Color color = rgb(0x000000);
    float outlineWidth = 0;
    Color outline = transparent;
    Align align = Align::Centre;
    bool wrap = false;

    constexpr TextStyle sized(float to) const { return {to, color, outlineWidth * to / size, outline, align, wrap}; }
    constexpr TextStyle colored(Color to) const { return {size, to, outlineWidth, outline, align, wrap}; }
    constexpr TextStyle left() const { return {size, color, outlineWidth, outline, Align::Start, wrap}; }
    constexpr TextStyle right() const { return {size, color, outlineWidth, outline, Align::End, wrap}; }
    constexpr TextStyle wrapped() const { return {size, color, outlineWidth, outline, align, true}; }
};

/// A text as it is set in a rectangle. It shrinks until it fits, unless it is paged.
struct TextBlock {
    std::string markup;
    TextStyle style;
    int visibleCharacters = -1;
    /// From 1; 0 for a text that is not paged.
    int page = 0;
};

/// Where and how one thing lands on the canvas.
struct Stamp {
    Transform transform;
    Rect rect;
    Rect clip;
    /// The scale at which the thing rests; passing motions do not count, so they cost no new raster.
    float restingScale = 1;
    Color tint;
    bool grey = false;
};

/// What a device must be able to draw. `key` changes whenever the content does.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void draw(const Picture& picture, std::size_t key, const Stamp& stamp) = 0;
    virtual void draw(const BoxStyle& box, std::size_t key, const Stamp& stamp) = 0;
    virtual void draw(const TextBlock& text, std::size_t key, const Stamp& stamp) = 0;
};

/// How a text lands in a rectangle: the font size it shrank to, the room its lines take, and the lines.
struct TextSetting {
    float fontSize = 0;
    Vec2 size;
    std::vector<std::string> lines;

    /// A wrapped text never leaves on its last line one word of this many characters or fewer ("level" above a
    /// lone "5"), nor a piece of a word broken at its hyphen this short ("Gratis-" above "Geld!").
    static constexpr int shortestWord = 3, shortestPiece = 6;
};

/// Measures text for the layout, with the fonts that will draw it.
class TextMetrics : public Service {
public:
    virtual Vec2 measure(const TextBlock& text, float maxWidth) = 0;
    virtual int pageCount(const TextBlock& text, Vec2 size) = 0;
    /// The font size at which the text is drawn in a rectangle of this size, once it has shrunk to fit.
    virtual float fittedSize(const TextBlock& text, Vec2 size) = 0;
    /// The text as it is drawn in a rectangle of this size.
    virtual TextSetting setting(const TextBlock& text, Vec2 size) = 0;
};

} // namespace quorrin
