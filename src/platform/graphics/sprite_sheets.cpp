/*
 * Cuts SVG sheets into elements indexed by id, and puts together small documents that hold one
 * sprite and what it refers to. sheetNamed reads and splits a sheet on its first request and keeps
 * it for the life of the process. sizeOf answers from that index; documentOf asks it first, then
 * gathers the sheets, their styles and the elements reached through "#id" references. The views in
 * a Sheet point into its own source, so a Sheet must not be copied or moved once it is split.
 */
#include "platform/graphics/sprite_sheets.hpp"

#include "platform/storage/assets.hpp"

#include <fmt/core.h>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace quorrin::SpriteSheets {
namespace {

constexpr auto npos = std::string_view::npos;

/// A sheet cut into the children of its root. Handing the rasteriser only the few that a sprite needs is
/// many times faster than handing it the sheet.
struct Sheet {
    std::string source;
    std::map<std::string_view, std::string_view> elements;
    std::map<std::string_view, Vec2> spriteSizes;
    // A style without data-palette is stored under the empty key, which documentOf includes
    // whatever palette the sprite names.
    std::multimap<std::string_view, std::string_view> stylesByPalette;
    std::vector<std::string> uses;
};

// Looks only in the opening tag. A match needs whitespace before it and '=' after it, so "id" is
// not found inside "data-id". A two-letter name at 3 has its '=' at 5 and its quote at 6. The view
// is empty if nothing matches.
std::string_view attribute(std::string_view element, std::string_view name) {
    const std::string_view tag = element.substr(0, element.find('>'));
    for (size_t at = tag.find(name); at != npos; at = tag.find(name, at + 1)) {
        const size_t quote = at + name.size() + 1;
        if (at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) && quote < tag.size() &&
            tag[quote - 1] == '=')
            return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
    }
    return {};
}

void addElement(Sheet& sheet, std::string_view element) {
    if (element.starts_with("<style")) {
        sheet.stylesByPalette.emplace(attribute(element, "data-palette"), element);
        return;
    }
    const std::string_view id = attribute(element, "id");
    sheet.elements[id] = element;
    if (element.starts_with("<symbol")) {
        std::istringstream viewBox{std::string(attribute(element, "viewBox"))};
        Vec2 origin, size;
        // Takes four numbers parted by whitespace. If one cannot be read, no size is stored and
        // sizeOf finds no such sprite.
        if (viewBox >> origin.x >> origin.y >> size.x >> size.y) sheet.spriteSizes[id] = size;
    }
}

void split(Sheet& sheet) {
    const std::string_view text = sheet.source;
    int depth = 0;
    size_t elementStart = 0;
    for (size_t at = text.find('<'); at != npos; at = text.find('<', at)) {
        // A comment is skipped up to its own end mark, so tags written inside it do not disturb
        // the depth.
        const size_t end = text.substr(at).starts_with("<!--") ? text.find("-->", at) : text.find('>', at);
        if (end == npos) return;
        const std::string_view tag = text.substr(at, end + 1 - at);
        // Wrappers leave the depth at 0, so what stands inside svg or defs is still cut into
        // separate elements.
        const bool isWrapper = depth == 0 && (tag.starts_with("<svg") || tag.starts_with("<defs") || tag[1] == '/');
        if (isWrapper) {
            std::istringstream uses{std::string(attribute(tag, "data-uses"))};
            for (std::string name; uses >> name;)
                sheet.uses.push_back(name);
        } else if (tag[1] != '!' && tag[1] != '?') {
            if (depth == 0) elementStart = at;
            // A group holding one self-closing path goes 1, 1, 0, and is stored whole when the
            // depth returns to 0.
            depth += tag[1] == '/' ? -1 : tag.ends_with("/>") ? 0 : 1;
            if (depth == 0) addElement(sheet, text.substr(elementStart, end + 1 - elementStart));
        }
        at = end;
    }
}

const Sheet& sheetNamed(std::string_view name) {
    static std::map<std::string, Sheet, std::less<>> sheets; // Assets never change, so runs may share them.
    // Pictures are drawn on several threads at once. A sheet, once read, stays where it is and never changes.
    static std::mutex guard;
    // Held while reading and splitting, so no thread sees a half-built sheet. It is released on
    // return, which lets gatherSheets call again for the sheets in uses.
    const std::lock_guard lock(guard);
    if (const auto found = sheets.find(name); found != sheets.end()) return found->second;
    Sheet& sheet = sheets[std::string(name)];
    sheet.source = Assets::read(fmt::format("art/{}.svg", name)).value_or("");
    split(sheet);
    return sheet;
}

struct SpriteName {
    // Views into the caller's string: "ui/icons/star@gold" gives "ui/icons", "star" and "gold".
    std::string_view sheet, id, palette;

    explicit SpriteName(std::string_view name) {
        if (const size_t at = name.find('@'); at != npos) {
            palette = name.substr(at + 1);
            name = name.substr(0, at);
        }
        sheet = name.substr(0, name.rfind('/'));
        id = name.substr(name.rfind('/') + 1);
    }
};

/// Lists a sheet after the sheets that it builds on.
void gatherSheets(const Sheet& sheet, std::vector<const Sheet*>& sheets, std::set<const Sheet*>& seen) {
    // Marked before its uses are followed, so sheets that use each other do not recurse for ever.
    if (!seen.insert(&sheet).second) return;
    for (const std::string& name : sheet.uses)
        gatherSheets(sheetNamed(name), sheets, seen);
    sheets.push_back(&sheet);
}

} // namespace

std::optional<Vec2> sizeOf(std::string_view sprite) {
    const SpriteName name(sprite);
    const auto& sizes = sheetNamed(name.sheet).spriteSizes;
    const auto found = sizes.find(name.id);
    return found == sizes.end() ? std::nullopt : std::optional(found->second);
}

std::string documentOf(std::string_view sprite, std::string_view styleSheet) {
    const auto size = sizeOf(sprite);
    if (!size) return {};
    const SpriteName name(sprite);
    std::vector<const Sheet*> sheets;
    std::set<const Sheet*> seenSheets;
    gatherSheets(sheetNamed("palette"), sheets, seenSheets);
    gatherSheets(sheetNamed(name.sheet), sheets, seenSheets);

    std::string parts;
    // The set drops the second empty key when no palette is named. Otherwise the empty key sorts
    // first, so the named palette's rules come later and win over equally specific ones.
    for (const std::string_view palette : std::set{std::string_view{}, name.palette})
        for (const Sheet* sheet : sheets)
            for (auto [style, end] = sheet->stylesByPalette.equal_range(palette); style != end; ++style)
                parts += style->second;
    parts += fmt::format("<style>{}</style>", styleSheet);

    // Every "#id" met in the text so far pulls its element in behind, until nothing is missing.
    std::set<std::string> seen;
    const auto pullIn = [&](const std::string& id) {
        if (!seen.insert(id).second) return;
        // Searched from the back, where the sprite's own sheet stands, so its elements win over
        // those of the sheets it uses.
        for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
            if (const auto found = (*sheet)->elements.find(id); found != (*sheet)->elements.end()) {
                parts += found->second;
                return;
            }
        }
    };
    pullIn(std::string(name.id));
    // Works by position because parts grows, and may move, during the loop. Colours such as "#fff"
    // are looked up too, and add nothing unless an element has that id.
    for (size_t at = parts.find('#'); at != npos; at = parts.find('#', at + 1))
        pullIn(parts.substr(at + 1, parts.find_first_of("\"');} <", at) - at - 1));

    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" preserveAspectRatio="none" )"
                       R"(stroke-linejoin="round" stroke-linecap="round" font-family="Comfortaa" font-weight="700">)"
                       R"(<defs>{2}</defs><use href="#{3}" width="{0}" height="{1}"/></svg>)",
                       size->x, size->y, parts, name.id);
}

} // namespace quorrin::SpriteSheets
