/*
 * Walks UTF-8 text character by character and leaves out white space, either everywhere or, for
 * JSON, only between tokens. Both walks share one decoder, which reports a length of at least one
 * byte, so they come to an end even on broken text.
 */
#include "platform/text/white_space.hpp"

#include <fmt/core.h>

namespace quorrin {

namespace {

struct Character {
    unsigned code;
    std::size_t length;

    bool isWhiteSpace() const {
        return (code >= 0x09 && code <= 0x0D) || (code >= 0x2000 && code <= 0x200A) || code == 0x20 || code == 0x85 ||
               code == 0xA0 || code == 0x1680 || code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F ||
               code == 0x3000;
    }
};

/// No white space takes more than three bytes, so longer and broken sequences just pass byte by byte.
Character firstCharacter(std::string_view text) {
    // Past the end this reads 0, which is no continuation byte, so a sequence cut off there counts
    // as broken.
    const auto byte = [&](std::size_t i) -> unsigned { return i < text.size() ? text[i] & 0xFF : 0; };
    const auto continues = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    if (byte(0) < 0x80) return {byte(0), 1};
    if ((byte(0) & 0xE0) == 0xC0 && continues(1)) return {(byte(0) & 0x1F) << 6 | (byte(1) & 0x3F), 2};
    if ((byte(0) & 0xF0) == 0xE0 && continues(1) && continues(2))
        return {(byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F), 3};
    // The replacement code is no white space, so the byte itself is copied unchanged: an emoji of
    // four bytes passes in four steps.
    return {0xFFFD, 1};
}

} // namespace

std::string withoutWhiteSpace(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const Character character = firstCharacter(text);
        if (!character.isWhiteSpace()) result += text.substr(0, character.length);
        text.remove_prefix(character.length);
    }
    return result;
}

std::string jsonWithoutWhiteSpace(std::string_view json) {
    std::string result;
    bool inString = false;
    bool escaped = false;
    while (!json.empty()) {
        const Character character = firstCharacter(json);
        if (!character.isWhiteSpace())
            result += json.substr(0, character.length);
        else if (inString)
            result += fmt::format("\\u{:04x}", character.code);
        if (character.code == '"' && !escaped) inString = !inString;
        escaped = character.code == '\\' && !escaped;
        json.remove_prefix(character.length);
    }
    return result;
}

} // namespace quorrin
