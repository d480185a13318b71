#pragma once

#include "platform/graphics/color.hpp"

#include <vector>

namespace quorrin {

/// A label's text without its tags, and the byte ranges that they colour.
struct MarkedText {
    struct Span {
        std::size_t begin, end;
        Color color;
    };
    std::string text;
    std::vector<Span> spans;
};

/// Knows <color=...> and </color>; anything else stays as it is written.
MarkedText parseMarkup(std::string_view markup);

int countCharacters(std::string_view utf8);
std::string_view firstCharacters(std::string_view utf8, int count);

} // namespace quorrin
