#pragma once

#include "platform/services/time.hpp"
#include "platform/storage/json.hpp"

#include <string>
#include <vector>

namespace quorrin {

/// How Zezo's offers are chosen and spaced. It outlasts scenes and is kept in the game file.
struct ZezoRanking {
    static constexpr int highestDraw = 1000;

    /// Item ids in ranking order, and the chance of each.
    std::vector<int> preferences;
    std::vector<double> scores;
    /// Choose by the scene's weakest link and leave the ranking aside.
    bool usesStandardImplementation = false;
    /// When the last ranking was accepted.
    Ticks timeTicksSinceLastRefresh = 0;
    float msToWaitBeforeNextOffer = 0;

    bool isComplete() const;
    /// Gives every offer the same chance.
    void createStandardZezoBonusList();
    /// Takes in the ranking service's answer. An unreadable one leaves the lists incomplete.
    void parseResult(const std::string& answer, Ticks now);
    /// The same, with the answer already read as JSON: nothing if it is none.
    void parseResult(const std::string& answer, const std::optional<Json>& json, Ticks now);
    /// The item id on which a draw from 0 to 1000 falls. The ranking must be complete.
    int itemForDraw(int draw) const;
};

} // namespace quorrin
