/*
 * Converts colours from and to text. Alpha is read by parse() but not written by html(), so a
 * round trip loses it.
 */
#include "platform/graphics/color.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace quorrin {

std::optional<Color> Color::parse(std::string_view text) {
    // The names give shades that can be read on a cream panel.
    static constexpr std::pair<std::string_view, std::uint32_t> names[] = {
        {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xe23c3c},     {"green", 0x34861c}, {"blue", 0x1f6fb5},
        {"yellow", 0xf7c623}, {"orange", 0xf5822a}, {"magenta", 0xd63fb5}, {"grey", 0x8c857d},  {"purple", 0x8a5fdc}};
    for (const auto& [name, hex] : names)
        if (name == text) return rgb(hex);

    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12g456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // For "#ff000080" the shift leaves 0xff0000 and the low byte gives an alpha of 128 / 255.
    return text.size() == 7 ? rgb(hex) : rgb(hex >> 8, (hex & 255) / 255.0f);
}

std::string Color::html() const {
    // Clamping keeps each part to two digits; 0.5 gives 128, written as "80".
    const auto byte = [](float part) { return std::lround(std::clamp(part, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
}

} // namespace quorrin
