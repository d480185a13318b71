#pragma once

#include <vector>

namespace quorrin {

class Fields;

/// The unopened chests and the chest quests' counters, as the game file holds them.
struct ChestInfo {
    int CommonChests = 0;
    int RareChests = 0;
    int EpicChests = 0;
    int LegendaryChests = 0;
    std::vector<int> QuestCounterForOpeningDifferentChests;

    void describe(Fields& f);
};

} // namespace quorrin
