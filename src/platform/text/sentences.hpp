#pragma once

#include <span>
#include <string>
#include <string_view>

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

} // namespace quorrin
