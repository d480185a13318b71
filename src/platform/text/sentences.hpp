#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorrin {

/// A number put into a sentence: its text as shown ("1.5K", "12") and the count that picks the words around it.
struct Figure {
    std::string shown;
    double count = 0;
};

/// Which of a language's forms a counted word takes, counting from 0. Russian has three (1 цех, 2 цеха, 5 цехов),
/// Chinese one, the others two, French and Portuguese saying the first also for 0 and for fractions below 2.
int pluralIndex(std::string_view language, double count);
/// How many forms a counted word has in a language.
int pluralFormCount(std::string_view language);

/// Fills in a sentence of the texts: "{0}" stands for figure 0 as shown, "{0:house|houses}" for the form of a word
/// that goes with its count, the forms in the order of `pluralIndex`. A figure stays on one line with the word after
/// it, its unit or what it counts: the blank after it becomes a no-break space. Between a figure and Chinese on either
/// side goes a word joiner, as Chinese may otherwise break anywhere. A line may still wrap before a figure, so that
/// a long sentence keeps room to wrap.
/// A figure shown with a suffix ("1.23K") counts as a large number. A mark with no figure, or no closing brace, stays
/// as it stands.
std::string fillSentence(std::string_view sentence, std::string_view language, std::span<const Figure> figures);

/// Where a line of Chinese must not break, as byte ranges from a numeral to the end of the character after it: a
/// numeral keeps to its measure word ("五座", "一位", "第二座"), and a figure to the word it counts ("3个", "40%的").
/// Chinese may otherwise break between any two characters, and has no space to make unbreakable.
std::vector<std::pair<std::size_t, std::size_t>> numeralsWithTheirWords(std::string_view utf8);

} // namespace quorrin
