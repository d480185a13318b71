/*
 * Splits a label into plain text and coloured byte ranges in one pass, with a stack of the spans
 * still open so that colours can nest. The character helpers count UTF-8 lead bytes.
 */
#include "platform/text/markup.hpp"

#include <algorithm>

namespace quorrin {
namespace {

bool beginsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

} // namespace

MarkedText parseMarkup(std::string_view markup) {
    constexpr std::string_view opening = "<color=", closing = "</color>";
    MarkedText result;
    std::vector<size_t> open;
    while (!markup.empty()) {
        const size_t end = markup.starts_with(opening) ? markup.find('>') : std::string_view::npos;
        if (end != std::string_view::npos) {
            // A tag whose colour cannot be parsed is dropped and opens nothing, so a closing tag
            // after it ends the span outside.
            const auto color = Color::parse(markup.substr(opening.size(), end - opening.size()));
            if (color) {
                open.push_back(result.spans.size());
                // This end holds only if the tag is never closed. It may lie past the text:
                // "<color=red>Hi" gives 0 to 13 for two bytes.
                result.spans.push_back({result.text.size(), result.text.size() + markup.size(), *color});
            }
            markup.remove_prefix(end + 1);
        } else if (markup.starts_with(closing)) {
            if (!open.empty()) {
                result.spans[open.back()].end = result.text.size();
                open.pop_back();
            }
            markup.remove_prefix(closing.size());
        } else {
            result.text += markup.front();
            markup.remove_prefix(1);
        }
    }
    return result;
}

int countCharacters(std::string_view utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, beginsCharacter));
}

std::string_view firstCharacters(std::string_view utf8, int count) {
    // Cuts where the next character begins, never inside one.
    for (size_t at = 0; at < utf8.size(); ++at)
        if (beginsCharacter(utf8[at]) && count-- <= 0) return utf8.substr(0, at);
    return utf8;
}

} // namespace quorrin
