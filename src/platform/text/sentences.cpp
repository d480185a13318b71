#include "platform/text/sentences.hpp"

#include "platform/text/strings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace quorrin {
namespace {

constexpr std::string_view noBreakSpace = "\u00a0";
constexpr std::string_view wordJoiner = "\u2060";

/// Chinese is written without blanks, and a line may break between any two of its characters.
bool isIdeograph(std::string_view utf8) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(utf8[index]); };
    if (utf8.size() < 3 || (byte(0) & 0xf0) != 0xe0) return false;
    const unsigned codePoint = (byte(0) & 0x0fu) << 12 | (byte(1) & 0x3fu) << 6 | (byte(2) & 0x3fu);
    return codePoint >= 0x2e80;
}

/// The last character of a UTF-8 text.
std::string_view lastCharacter(std::string_view utf8) {
    std::size_t start = utf8.size();
    while (start > 0 && (static_cast<unsigned char>(utf8[start - 1]) & 0xc0) == 0x80)
        --start;
    return utf8.substr(start > 0 ? start - 1 : 0);
}

} // namespace

int pluralFormCount(std::string_view language) {
    if (language == "Chinese") return 1;
    return language == "Russian" ? 3 : 2;
}

int pluralIndex(std::string_view language, double count) {
    const double size = std::fabs(count);
    if (language == "Chinese") return 0;
    if (language == "French" || language == "Portuguese") return size < 2 ? 0 : 1;
    const bool whole = size == std::floor(size) && size < 1e15;
    if (language != "Russian") return whole && size == 1 ? 0 : 1;
    // Fractions take the genitive singular, as 2 to 4 do: 1,5 цеха. Counts too large to be told exactly are shown
    // with a suffix, and "5 млн" is followed by the genitive plural.
    if (!whole) return size >= 1e15 ? 2 : 1;
    const auto number = static_cast<long long>(size);
    const long long tens = number % 100, units = number % 10;
    if (units == 1 && tens != 11) return 0;
    return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? 1 : 2;
}

std::string fillSentence(std::string_view sentence, std::string_view language, std::span<const Figure> figures) {
    std::string filled;
    // What came last: a figure with its unit so far ("40", "40%", "5x"), or that and a blank ("40 " before "%").
    enum class After { Words, Figure, FigureAndBlank } after = After::Words;
    while (!sentence.empty()) {
        const char next = sentence.front();
        const bool isUnit = next == '%' || (after == After::Figure && std::isalpha(static_cast<unsigned char>(next)));
        if (after != After::Words && isUnit) {
            filled += next;
            sentence.remove_prefix(1);
            after = After::Figure;
            continue;
        }
        if (after == After::Figure && next == ' ') {
            filled += noBreakSpace;
            sentence.remove_prefix(1);
            after = After::FigureAndBlank;
            continue;
        }
        if (after == After::Figure && isIdeograph(sentence)) filled += wordJoiner;
        after = After::Words;

        const std::size_t close = sentence.find('}');
        const std::size_t colon = sentence.substr(0, close).find(':');
        const std::string_view digits = sentence.substr(1, std::min(close, colon) - 1);
        const bool isMark = sentence.front() == '{' && close != std::string_view::npos && !digits.empty() &&
                            digits.size() < 3 && digits.find_first_not_of("0123456789") == std::string_view::npos;
        const std::size_t index = isMark ? std::stoul(std::string(digits)) : 0;
        if (!isMark || index >= figures.size()) {
            const std::size_t length = isIdeograph(sentence) ? 3 : 1;
            filled += sentence.substr(0, length);
            sentence.remove_prefix(length);
            continue;
        }
        const Figure& figure = figures[index];
        if (colon != std::string_view::npos) {
            const std::vector<std::string> forms = split(sentence.substr(colon + 1, close - colon - 1), '|');
            // "1.23K" reads as thousands of something, and takes the form of a large count whatever its digits.
            const bool abbreviated =
                !figure.shown.empty() && std::isalpha(static_cast<unsigned char>(figure.shown.back()));
            const double count = abbreviated ? 1e15 : figure.count;
            filled += forms[std::min<std::size_t>(pluralIndex(language, count), forms.size() - 1)];
        } else {
            if (isIdeograph(lastCharacter(filled))) filled += wordJoiner;
            filled += figure.shown;
            after = After::Figure;
        }
        sentence.remove_prefix(close + 1);
    }
    return filled;
}

std::vector<std::pair<std::size_t, std::size_t>> numeralsWithTheirWords(std::string_view utf8) {
    constexpr std::string_view numerals[] = {"〇", "一", "二", "两", "三", "四", "五", "六", "七", "八",
                                             "九", "十", "百", "千", "万", "亿", "几", "半", "第"};
    std::vector<std::pair<std::size_t, std::size_t>> bound;
    std::size_t numeral = std::string_view::npos; // where the numeral or figure before this character begins
    bool inFigure = false;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::string_view rest = utf8.substr(at);
        const bool ideograph = isIdeograph(rest);
        const std::size_t length = ideograph ? 3 : 1;
        if (ideograph && numeral != std::string_view::npos) bound.emplace_back(numeral, at + length);
        const auto character = static_cast<unsigned char>(rest.front());
        const bool isNumeral =
            std::ranges::any_of(numerals, [&](std::string_view name) { return rest.starts_with(name); });
        // A figure runs on through its decimal point and its unit: "1.5K", "40%".
        inFigure = std::isdigit(character) ||
                   (inFigure &&
                    (std::isalpha(character) || std::string_view(".,%").find(rest.front()) != std::string_view::npos));
        numeral = isNumeral || inFigure ? at : std::string_view::npos;
        at += length;
    }
    return bound;
}

} // namespace quorrin
