/*
 * Cuts a text at a separator, strips the blanks around it and replaces parts of it, each time into
 * new strings.
 */
#include "platform/text/strings.hpp"

namespace quorrin {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // What is left after the last separator is a piece too: "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so replacing "a" by "aa" ends. An empty `from`
    // would match without end and leaves the text as it is.
    for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

} // namespace quorrin
