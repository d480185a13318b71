/*
 * Pairs each chest count and the quest counters with a key in the game file; changing a key loses
 * its saved value.
 */
#include "customisation/chests/chest_info.hpp"

#include "platform/storage/fields.hpp"

namespace quorrin {

void ChestInfo::describe(Fields& f) {
    f("CommonChests", CommonChests);
    f("RareChests", RareChests);
    f("EpicChests", EpicChests);
    f("LegendaryChests", LegendaryChests);
    f("QuestCounterForOpeningDifferentChests", QuestCounterForOpeningDifferentChests);
}

} // namespace quorrin
