/*
 * Turns the ranking service's answer into item ids with their chances, and picks an item by a draw
 * on them. parseResult() fills the lists and createStandardZezoBonusList() gives a full pair
 * without the service. isComplete() tells whether itemForDraw() may be used, which relies on
 * filled lists.
 */
#include "progression/zezo/zezo_ranking.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/storage/json.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/strings.hpp"
#include "progression/zezo/zezo_offer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace quorrin {
namespace {

/// The service sends its numbers either bare or as strings.
template <class T>
std::optional<T> numberIn(const Json& value) {
    const std::string text = trim(value.toText());
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "7x" is refused, and so is "3.0" for an int. isfinite()
    // turns away "inf" and "nan", which from_chars reads as valid doubles.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Where each item's stretch of the draw ends. The last one reaches the highest draw, whatever the rounding lost.
std::vector<double> getBorders(const std::vector<double>& scores) {
    std::vector<double> borders;
    double sum = 0;
    for (const double score : scores)
        borders.push_back(sum += roundHalfToEven(score * ZezoRanking::highestDraw));
    // The nine standard scores round to 111 each and sum to 999, so the last border is raised to
    // 1000. back() needs at least one score.
    borders.back() = std::max<double>(sum, ZezoRanking::highestDraw);
    return borders;
}

} // namespace

bool ZezoRanking::isComplete() const {
    return preferences.size() == zezoOfferCount && scores.size() == zezoOfferCount;
}

void ZezoRanking::createStandardZezoBonusList() {
    preferences = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    scores.assign(zezoOfferCount, 0.11111);
    scores.front() = 0.11112;
}

void ZezoRanking::parseResult(const std::string& answer, Ticks now) {
    parseResult(answer, Json::parse(answer), now);
}

void ZezoRanking::parseResult(const std::string& answer, const std::optional<Json>& json, Ticks now) {
    // Looked for in the raw text, so it works without valid JSON. The lists and the refresh time
    // then stay as they were.
    usesStandardImplementation = contains(answer, "Use standard");
    if (usesStandardImplementation) return;

    // Cleared before reading, so an answer that fails at the fourth item leaves three entries and
    // isComplete() is false. The refresh time is set only after all nine were read.
    preferences.clear();
    scores.clear();
    const Json ranking = json.value_or(Json())["personalizedRanking"];
    for (int position = 0; position < zezoOfferCount; ++position) {
        const Json item = ranking[position];
        const auto id = numberIn<int>(item["itemId"]);
        const auto score = item.size() > 1 ? numberIn<double>(item["score"]) : 0.0;
        if (!id || !score) return;
        preferences.push_back(*id);
        scores.push_back(*score);
    }
    timeTicksSinceLastRefresh = now;
}

int ZezoRanking::itemForDraw(int draw) const {
    const std::vector<double> borders = getBorders(scores);
    double lowerBound = 0;
    for (std::size_t i = 0; i < borders.size(); ++i) {
        // Both ends are open. With borders at 111 and 222, draws 112 to 221 give the second item,
        // while 111 and 222 match none and end in the 0 below, the id of Cash.
        if (lowerBound < draw && draw < borders[i]) {
            OrvelLogger::Info(fmt::format("Found Key = {}, for rnadom number = {}", preferences[i], draw));
            return preferences[i];
        }
        lowerBound = borders[i];
    }
    // About one draw in a hundred lands exactly on a border. That is ordinary play, so it is no error.
    OrvelLogger::Warning(fmt::format("Didn't found any key for random number = {}", draw));
    return 0;
}

} // namespace quorrin
