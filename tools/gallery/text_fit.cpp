// The look asks that text shrinks or wraps to fit and never spills. A label shrinks only so far, and a paragraph
// grows with its lines, so this lists, for each picture, every shown text that runs out of its label or out of the
// box it is written on, every wrapped text whose last line is one short word left on its own or a short piece of a
// word broken at its hyphen, and every line that wraps after a number or a figure with its unit, away from the unit or
// the words it counts, or after a Chinese numeral, away from its measure word.
#include "gallery.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/scene/object.hpp"
#include "platform/text/markup.hpp"
#include "platform/text/strings.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <fmt/format.h>
#include <fstream>
#include <optional>

namespace quorrin {
namespace {

/// Lines are spaced at this times the font size; the ink of a line is about one font size high.
constexpr float lineSpacing = 1.24f;
/// Rounding and antialiasing.
constexpr float slack = 1.5f;
/// A caption that can shrink no further keeps this much of its button clear at either side, so that no letter
/// touches the outline.
constexpr float margin = 10;
/// The size below which no text is drawn.
constexpr float smallestFont = 30.5f;

struct Face {
    const Object* box;
    Rect rect;
};

/// The nearest box under the middle of the label, such as a button, a swatch or a bubble, less its outline and its
/// lip: the text is written on it, so it stays within.
std::optional<Face> faceUnder(const Object& object, Vec2 middle, const std::map<const Object*, Stamp>& stamps) {
    for (const Object* above = object.parent().get(); above; above = above->parent().get()) {
        const auto image = above->get<Image>();
        if (!image || !image->isEnabled() || !image->boxStyle() || !stamps.contains(above)) continue;
        const Stamp& stamp = stamps.at(above);
        const BoxStyle& style = *image->boxStyle();
        const Insets edge{style.outlineWidth, style.outlineWidth, style.outlineWidth,
                          style.outlineWidth + style.lipHeight};
        const Rect face = stamp.transform.bounds({stamp.rect.origin + edge.origin(), stamp.rect.size - edge.total()});
        if (face.contains(middle)) return Face{above, face};
    }
    return std::nullopt;
}

/// Where the ink of the text lies in the label's own space, as the typesetter places it.
Rect inkOf(const TextSetting& setting, const Label& label, Rect room) {
    const TextStyle& style = label.style();
    const float height = setting.size.y - setting.fontSize * (lineSpacing - 1);
    const float spare = room.size.y - setting.size.y;
    const float top = style.wrap && style.align == Align::Start && spare > 0 ? 0 : spare / 2;
    const float x = (room.size.x - setting.size.x) * static_cast<float>(style.align) / 2;
    return {room.origin + Vec2{x, top + setting.fontSize * (lineSpacing - 1) / 2}, {setting.size.x, height}};
}

bool isInside(const Rect& inner, const Rect& outer) {
    return inner.origin.x >= outer.origin.x - slack && inner.origin.y >= outer.origin.y - slack &&
           inner.end().x <= outer.end().x + slack && inner.end().y <= outer.end().y + slack;
}

/// How near the text comes to the sides of the box that it is written on.
float sideRoom(const Rect& inner, const Rect& outer) {
    return std::min(inner.origin.x - outer.origin.x, outer.end().x - inner.end().x);
}

/// Chinese is written without spaces, and a line of it may end anywhere.
bool startsWithIdeograph(const std::string& text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    if (text.size() < 3 || (byte(0) & 0xf0) != 0xe0) return false;
    const unsigned codePoint = (byte(0) & 0x0fu) << 12 | (byte(1) & 0x3fu) << 6 | (byte(2) & 0x3fu);
    return codePoint >= 0x2e80;
}

/// A last line of one word so short that it looks dropped: a number, a unit, a character or two of Chinese.
bool isLoneShortWord(const std::vector<std::string>& lines) {
    if (lines.size() < 2) return false;
    const std::string last = trim(lines.back());
    if (last.empty() || last.find(' ') != std::string::npos) return false;
    return countCharacters(last) <= (startsWithIdeograph(last) ? 2 : TextSetting::shortestWord);
}

/// A last line that is only the short end of a word broken at its hyphen, "Geld!" below "Gratis-". A hyphen with a
/// space before it is a dash between words, and a line that ends in a space ended at a word.
bool isShortHyphenPiece(const std::vector<std::string>& lines) {
    if (lines.size() < 2) return false;
    const std::string last = trim(lines.back());
    const std::string& above = lines[lines.size() - 2];
    if (last.empty() || last.find(' ') != std::string::npos) return false;
    const bool brokenAtHyphen = std::ranges::any_of(std::array{"-", "\u2010"}, [&](std::string_view hyphen) {
        return above.ends_with(hyphen) && above.size() > hyphen.size() &&
               above[above.size() - hyphen.size() - 1] != ' ';
    });
    return brokenAtHyphen && countCharacters(last) <= TextSetting::shortestPiece;
}

/// The number that a line wrapped after, with its unit if it has one, as "1" in "Voyage de 1" above "jour", "40.00%"
/// in "verdient 40.00%" above "mehr." or "100" in "花费100" above "颗钻石". A number that ends a clause ("level 10.")
/// or stands before a line break of the text's own ends nothing early.
std::optional<std::string> numberCutFromItsWords(const std::string& text, const std::vector<std::string>& lines) {
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
        const std::string shown = trim(lines[line]);
        if (shown.empty() || contains(text, shown + "\n")) continue;
        // The unit after the figure: a percent sign, also after a space as French writes it ("40 %"), or a few
        // letters ("5x", "1.5K", "20h").
        std::size_t start = shown.size();
        if (shown.ends_with('%')) {
            --start;
            for (const std::string_view blank : {" ", "\u00a0"})
                if (shown.substr(0, start).ends_with(blank) && start > blank.size() &&
                    isDigit(shown[start - blank.size() - 1]))
                    start -= blank.size();
        } else {
            std::size_t letters = start;
            while (letters > 0 && start - letters < 3 && std::isalpha(static_cast<unsigned char>(shown[letters - 1])))
                --letters;
            if (letters < start && letters > 0 && isDigit(shown[letters - 1])) start = letters;
        }
        const std::size_t unit = start;
        while (start > 0 && (isDigit(shown[start - 1]) ||
                             (start < unit && std::string_view(".,").find(shown[start - 1]) != std::string::npos)))
            --start;
        if (start == unit || !isDigit(shown[start])) continue;
        // A factor belongs to the word before it ("Revenus x10" above "pour 4 heures"), a sign to its number.
        if (start > 0 && shown[start - 1] == 'x') continue;
        if (start > 0 && std::string_view("+-").find(shown[start - 1]) != std::string::npos) --start;
        const bool aloneOrAfterIdeograph = start == 0 || shown[start - 1] == ' ' ||
                                           shown.substr(0, start).ends_with("\u00a0") ||
                                           (start >= 3 && startsWithIdeograph(shown.substr(start - 3)));
        if (aloneOrAfterIdeograph) return shown.substr(start);
    }
    return std::nullopt;
}

/// The Chinese numeral that a line ends in, away from the measure word that begins the next line: "五" in "另外五"
/// above "座糖果屋".
std::optional<std::string> numeralCutFromItsMeasureWord(const std::vector<std::string>& lines) {
    constexpr std::string_view numerals[] = {"〇", "一", "二", "两", "三", "四", "五", "六", "七",
                                             "八", "九", "十", "百", "千", "万", "亿", "几", "半"};
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
        const std::string shown = trim(lines[line]);
        for (const std::string_view numeral : numerals)
            if (shown.ends_with(numeral) && startsWithIdeograph(trim(lines[line + 1]))) return std::string(numeral);
    }
    return std::nullopt;
}

} // namespace

std::string Gallery::textFit() const {
    std::string found;
    const DisplayList screen;
    std::map<const Object*, Stamp> stamps;
    screen.forEach([&](const Object& object, const Stamp& stamp) { stamps.emplace(&object, stamp); });
    screen.forEach([&](const Object& object, const Stamp& stamp) {
        const auto label = object.get<Label>();
        if (stamp.tint.a <= 0 || !label || !label->isEnabled() || label->page() > 0) return;
        const std::string text = parseMarkup(label->text()).text;
        if (trim(text).empty()) return;
        const TextSetting setting = label->setting();
        const Rect room = stamp.rect;
        const std::string where = fmt::format("{}  \"{}\"", object.path(), replaceAll(text, "\n", "\\n"));
        const Rect ink = inkOf(setting, *label, room);
        if (!isInside(ink, room))
            found += fmt::format("spills {:.0f} x {:.0f} out of its label {:.0f} x {:.0f}  {}\n", ink.size.x,
                                 ink.size.y, room.size.x, room.size.y, where);
        else if (const Rect drawn = stamp.transform.bounds(ink);
                 const auto face = faceUnder(object, drawn.centre(), stamps)) {
            const Rect& outer = face->rect;
            if (!isInside(drawn, outer))
                found += fmt::format("spills out of {} by {:.0f} px  {}\n", face->box->path(),
                                     std::max({outer.origin.x - drawn.origin.x, outer.origin.y - drawn.origin.y,
                                               drawn.end().x - outer.end().x, drawn.end().y - outer.end().y}),
                                     where);
            else if (const float room = sideRoom(drawn, outer);
                     face->box->get<Button>() && setting.fontSize <= smallestFont && room < margin - slack)
                found += fmt::format("touches a side of {}, {:.0f} px from it  {}\n", face->box->path(),
                                     std::max(room, 0.0f), where);
        }
        if (isLoneShortWord(setting.lines))
            found += fmt::format("lone \"{}\" on its last line  {}\n", trim(setting.lines.back()), where);
        else if (isShortHyphenPiece(setting.lines))
            found += fmt::format("piece \"{}\" of a word broken at its hyphen on its last line  {}\n",
                                 trim(setting.lines.back()), where);
        if (const auto number = numberCutFromItsWords(text, setting.lines))
            found +=
                fmt::format("a line ends in the lone number \"{}\", cut from what it counts  {}\n", *number, where);
        if (const auto numeral = numeralCutFromItsMeasureWord(setting.lines))
            found += fmt::format("a line ends in the numeral \"{}\", cut from its measure word  {}\n", *numeral, where);
    });
    return found;
}

void Gallery::reportTextFit(const std::string& picture) const {
    std::ofstream report(outputFolder + "/" + textFitFile, std::ios::app);
    if (const std::string found = textFit(); !found.empty()) report << "== " << picture << "\n" << found;
}

} // namespace quorrin
