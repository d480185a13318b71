/*
 * Breaks marked-up text into lines with Pango, measures it, fits it to a box and draws it with
 * cairo. Paragraph does the work, and each function builds its own, except that measure first
 * looks among remembered results. fittedSize, setting and rasterise shrink an unpaged text by the
 * same rule, so the size they report agrees with what is drawn. A paged text keeps its size and is
 * spread over pages instead.
 */
#include "platform/desktop/typesetter.hpp"

#include "platform/desktop/bitmap.hpp"
#include "platform/text/markup.hpp"
#include "platform/text/sentences.hpp"

#include <map>
#include <optional>
#include <pango/pangocairo.h>
#include <tuple>

namespace quorrin {
namespace {

constexpr float lineSpacing = 1.24f;

PangoContext* sharedContext() {
    // Made at first use and then shared by all layouts, so that they have the same font options.
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Without hinting a text has the same shape at every window size.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

/// A text broken into lines. Lines are spaced by the font size alone, so that a fallback font cannot shift them.
class Paragraph {
public:
    Paragraph(const TextBlock& block, float width)
        : style(block.style), marked(parseMarkup(block.markup)), layout(pango_layout_new(sharedContext())) {
        // Pango needs valid UTF-8, so bad bytes are replaced. The repaired text is stored back
        // because Pango's byte indices are later applied to marked.text.
        const Owned<gchar, g_free> valid(g_utf8_make_valid(marked.text.c_str(), -1));
        marked.text = valid.get();
        pango_layout_set_text(layout.get(), marked.text.c_str(), -1);
        // A width of 1e5 or more counts as unlimited. The extra half pixel keeps rounding from
        // breaking a text that just fits, and the minimum of 1 keeps out negative widths, since -1
        // turns wrapping off in Pango.
        if (style.wrap && width < 1e5f)
            pango_layout_set_width(layout.get(), pango_units_from_double(std::max(1.0f, width + .5f)));
        setAttributes();
        setFontSize(style.size);
    }

    float currentFontSize() const { return fontSize; }
    int lineCount() const { return pango_layout_get_line_count(layout.get()); }
    float lineHeight() const { return fontSize * lineSpacing; }
    // At size 50 a line is 62 high, so a height of 200 holds 3. The minimum of 1 keeps pageCount()
    // from dividing by zero when not even one line fits.
    int linesPerPage(float height) const { return std::max(1, static_cast<int>(height / lineHeight())); }

    Vec2 size() const {
        PangoRectangle extent;
        pango_layout_get_extents(layout.get(), nullptr, &extent);
        return {pango_units_to_double(extent.width), lineHeight() * static_cast<float>(lineCount())};
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        for (int index = 0; index < lineCount(); ++index) {
            const PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), index);
            // Pango's start and length are in bytes, as substr expects, so characters of several
            // bytes stay whole.
            all.push_back(marked.text.substr(line->start_index, line->length));
        }
        return all;
    }

    void shrinkToFit(Vec2 room) {
        // Whole steps keep the number of font instances small. A line's leading may stick out.
        const auto fits = [&] { return size().x <= room.x + 1 && size().y - fontSize * .3f <= room.y + 1; };
        // Each step breaks the lines anew at the smaller size: 48 goes to 45, 42, 39. The loop
        // stops at about a third of the style's size, even if the text still does not fit.
        while (!fits() && fontSize > style.size * .35f)
            setFontSize(std::floor(fontSize * .95f));
    }

    void draw(const TextBlock& block, Vec2 room, Bitmap& bitmap) {
        // Pages count from 1, and 0 means the whole text. With 7 lines at 3 to a page, page 3
        // draws only the line with index 6, and a page past the end draws nothing.
        const int perPage = block.page > 0 ? linesPerPage(room.y) : lineCount();
        const int first = std::max(0, block.page - 1) * perPage, end = std::min(lineCount(), first + perPage);
        const float spare = room.y - lineHeight() * static_cast<float>(end - first);
        // Wrapped text aligned to the start hangs from the top while there is room. Other text is
        // centred, and when it is too tall, spare is negative and it sticks out equally above and
        // below.
        const float top = style.wrap && style.align == Align::Start && spare > 0 ? 0 : spare / 2;
        // A negative count shows everything. Otherwise the characters are turned into bytes, to be
        // compared with Pango's line indices. The layout holds the full text all along, so words
        // do not jump between lines while a text is being revealed.
        const size_t shownBytes = block.visibleCharacters < 0
                                      ? marked.text.size()
                                      : firstCharacters(marked.text, block.visibleCharacters).size();

        cairo_t* pen = bitmap.pen();
        for (int index = first; index < end; ++index) {
            PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), index);
            if (static_cast<size_t>(line->start_index) >= shownBytes) break;
            PangoRectangle extent;
            pango_layout_line_get_extents(line, nullptr, &extent);
            // The numeric value of Align is a factor here, so its order matters: for a line of 100
            // in a room of 300, the values 0, 1 and 2 give 0, 100 and 200.
            const double x = (room.x - pango_units_to_double(extent.width)) * static_cast<int>(style.align) / 2;
            // The baseline lies .36 of the font size below the middle of the line: at size 50 the
            // first one is at 31 + 18 = 49 below top.
            const double baseline = top + lineHeight() * (static_cast<float>(index - first) + .5f) + fontSize * .36f;
            if (shownBytes < static_cast<size_t>(line->start_index + line->length)) {
                int cut = 0;
                pango_layout_line_index_to_x(line, static_cast<int>(shownBytes), FALSE, &cut);
                // Clipping at the cut leaves the shaping of the line as it is. The rectangle
                // reaches beyond the box on the left, above and below, so outlines there stay
                // whole. Any later line starts past shownBytes and ends the loop.
                cairo_rectangle(pen, -room.x, -room.y, room.x + x + pango_units_to_double(cut), 3 * room.y);
                cairo_clip(pen);
            }
            drawLine(line, {x, baseline}, bitmap);
        }
    }

private:
    void setFontSize(float size) {
        fontSize = size;
        const Owned<PangoFontDescription, pango_font_description_free> font(
            pango_font_description_from_string("Comfortaa,WenQuanYi Micro Hei Bold"));
        // An absolute size is in device units, not points, so the screen's resolution setting does
        // not change it.
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
    }

    // Needs the text in the layout already, because shortLastWord() reads the breaks that Pango
    // finds in it.
    void setAttributes() {
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        const auto channel = [](float part) { return static_cast<guint16>(part * 65535); };
        for (const auto& [begin, end, color] : marked.spans) {
            PangoAttribute* attribute = pango_attr_foreground_new(channel(color.r), channel(color.g), channel(color.b));
            attribute->start_index = begin;
            attribute->end_index = end;
            // The list takes over the attribute, so it is not freed here. Where spans overlap,
            // change lets the later color replace the earlier one.
            pango_attr_list_change(attributes.get(), attribute);
        }
        if (style.wrap) {
            for (const auto& [begin, end] : numeralsWithTheirWords(marked.text)) {
                PangoAttribute* attribute = pango_attr_allow_breaks_new(FALSE);
                attribute->start_index = static_cast<guint>(begin);
                attribute->end_index = static_cast<guint>(end);
                pango_attr_list_insert(attributes.get(), attribute);
            }
        }
        pango_layout_set_attributes(layout.get(), attributes.get());
        // The short last word is found among the breaks that are left, and binds a copy: the layout takes a list
        // that it already holds for unchanged.
        if (const auto tail = shortLastWord()) {
            const Owned<PangoAttrList, pango_attr_list_unref> withTail(pango_attr_list_copy(attributes.get()));
            PangoAttribute* attribute = pango_attr_allow_breaks_new(FALSE);
            attribute->start_index = *tail;
            attribute->end_index = static_cast<guint>(marked.text.size());
            pango_attr_list_change(withTail.get(), attribute);
            pango_layout_set_attributes(layout.get(), withTail.get());
        }
    }

    /// Where a wrapped text must not break, so that its last line is more than one short word ("level" above a lone
    /// "5") or a short piece of a word broken at its hyphen ("Gratis-" above "Geld!"): from the last place where a
    /// line may break, when so little follows it, to the end.
    std::optional<guint> shortLastWord() const {
        if (!style.wrap) return std::nullopt;
        int count = 0;
        const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout.get(), &count);
        int last = 0;
        // Pango gives one entry per character and one for the end, so the loop skips both edges of
        // the text. A mandatory break starts the search again, since only what follows it can
        // share the last line.
        for (int index = 1; index + 1 < count; ++index) {
            if (attributes[index].is_mandatory_break)
                last = 0;
            else if (attributes[index].is_line_break)
                last = index;
        }
        if (last == 0) return std::nullopt;
        int letters = 0;
        for (int index = last; index + 1 < count; ++index)
            letters += attributes[index].is_white ? 0 : 1;
        const char* text = marked.text.c_str();
        const char* before = g_utf8_offset_to_pointer(text, last - 1);
        // A break at an index lies before that character, so the one before it would end the upper
        // line. The hyphen counts only when it follows a character that is not white, as in a word
        // broken there.
        const bool atHyphen = last >= 2 && isHyphen(g_utf8_get_char(before)) && !attributes[last - 2].is_white;
        if (letters > (atHyphen ? TextSetting::shortestPiece : TextSetting::shortestWord)) return std::nullopt;
        // Chinese may break before any character, so the tail goes back as far as it is short: "糖果" above a lone
        // "屋" is as bad as "糖" above "果屋".
        for (int earlier = last - 1; earlier > 0 && g_unichar_iswide(g_utf8_get_char(before)); --earlier) {
            if (attributes[earlier].is_mandatory_break || attributes[earlier].is_white) break;
            if (!attributes[earlier].is_line_break) continue;
            if (last - earlier + letters > TextSetting::shortestWord) break;
            letters += last - earlier;
            last = earlier;
            before = g_utf8_offset_to_pointer(text, last - 1);
        }
        // The range starts one character before the break, so that the break falls inside it. In
        // "level 5" the break is at 6 and the range starts at the space, 5.
        return static_cast<guint>(before - text);
    }

    static bool isHyphen(gunichar character) { return character == '-' || character == 0x2010; }

    void drawLine(PangoLayoutLine* line, Vec2 start, Bitmap& bitmap) const {
        cairo_t* pen = bitmap.pen();
        // The outline is stroked first and the letters cover its inner half. Its width follows the
        // shrinking: 6 at a style size of 60 becomes 3 at 30.
        if (style.outlineWidth > 0) {
            cairo_move_to(pen, start.x, start.y);
            pango_cairo_layout_line_path(pen, line);
            bitmap.useColor(style.outline);
            cairo_set_line_width(pen, style.outlineWidth * fontSize / style.size);
            cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(pen);
        }
        cairo_move_to(pen, start.x, start.y);
        bitmap.useColor(style.color);
        pango_cairo_show_layout_line(pen, line);
        // Drops the current point, so that nothing is carried over into the next path.
        cairo_new_path(pen);
    }

    TextStyle style;
    MarkedText marked;
    Owned<PangoLayout, g_object_unref> layout;
    float fontSize = 0;
};

} // namespace

Vec2 Typesetter::measure(const TextBlock& text, float maxWidth) {
    // A layout pass asks about the same few texts over and over.
    constexpr size_t mostRemembered = 2000;
    static std::map<std::tuple<std::string, float, float>, Vec2> remembered;
    if (remembered.size() > mostRemembered) remembered.clear();
    // The key must hold whatever affects the size. Unwrapped text does not depend on the width, so
    // it is filed under -1 and shares one entry for all widths.
    const auto [entry, isNew] = remembered.try_emplace({text.markup, text.style.size, text.style.wrap ? maxWidth : -1});
    if (isNew) entry->second = Paragraph(text, maxWidth).size();
    // Rounded up to whole units so that the text has room, then limited to maxWidth and kept from
    // going below 0.
    return {std::max(0.0f, std::min(std::ceil(entry->second.x), maxWidth)), std::ceil(entry->second.y)};
}

int Typesetter::pageCount(const TextBlock& text, Vec2 size) {
    const Paragraph paragraph(text, size.x);
    // Division rounded up: 7 lines at 3 to a page give 6 / 3 + 1 = 3 pages, and 6 lines give 5 / 3
    // + 1 = 2. Even an empty text has one line in Pango, and so one page.
    return (paragraph.lineCount() - 1) / paragraph.linesPerPage(size.y) + 1;
}

float Typesetter::fittedSize(const TextBlock& text, Vec2 size) {
    Paragraph paragraph(text, size.x);
    if (text.page == 0) paragraph.shrinkToFit(size);
    return paragraph.currentFontSize();
}

TextSetting Typesetter::setting(const TextBlock& text, Vec2 size) {
    Paragraph paragraph(text, size.x);
    if (text.page == 0) paragraph.shrinkToFit(size);
    // Read after the shrinking, so that size and lines belong to the font size given with them.
    return {paragraph.currentFontSize(), paragraph.size(), paragraph.lines()};
}

void rasterise(const TextBlock& text, Vec2 size, Bitmap& bitmap) {
    Paragraph paragraph(text, size.x);
    if (text.page == 0) paragraph.shrinkToFit(size);
    paragraph.draw(text, size, bitmap);
}

} // namespace quorrin
