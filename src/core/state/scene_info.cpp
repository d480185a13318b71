/*
 * Ties each field of a scene's record to its name in the file, with one function for both reading
 * and writing. After a read it also pulls the values back into the ranges that the header's
 * constants set.
 */
#include "core/state/scene_info.hpp"

#include "platform/storage/fields.hpp"
#include "progression/boosts/boost_info.hpp"
#include "progression/prestige/prestige.hpp"

#include <algorithm>

namespace quorrin {

void SceneInfo::describe(Fields& f) {
    f("SceneId", SceneId);
    f("baseLayer", baseLayer);
    f("toppings", toppings);
    f("secondCandyVariationUnlocked", secondCandyVariationUnlocked);
    f("thirdCandyVariationUnlocked", thirdCandyVariationUnlocked);
    f("fourthCandyVariationUnlocked", fourthCandyVariationUnlocked);
    // Passed through like the rest, so a value that was read is there again for the next write.
    f("IdleCash", IdleCash);
    f("PrestigeCounter", PrestigeCounter);
    f("NumUnlockedFloors", NumUnlockedFloors);
    f("X2Boost", X2Boost);
    f("BlockadeStartTimeTicks", BlockadeStartTimeTicks);
    f("BlockadeVideoTimeTicks", BlockadeVideoTimeTicks);
    f("BlockadeVideoWaitTimeTicks", BlockadeVideoWaitTimeTicks);
    f("BlockadeVideosWatched", BlockadeVideosWatched);
    f("BlockadeThisIdle", BlockadeThisIdle);
    f("BlockadeStage", BlockadeStage);
    f("BlockadeNr", BlockadeNr);
    f("CommonChests", CommonChests);
    f("RareChests", RareChests);
    f("EpicChests", EpicChests);
    f("LegendaryChests", LegendaryChests);
    // The repairs below concern values that came from a file; a write ends here and leaves the
    // record as it is.
    if (!f.reading()) return;

    CandyVariation::repair(baseLayer, toppings);
    f.keepWithin("PrestigeCounter", PrestigeCounter, 0, Prestige::maxCounter);
    f.keepWithin("BlockadeStage", BlockadeStage, 0, lastBlockadeStage);
    // The upper bound, 6, is itself a legal value: it marks a scene whose barriers are all gone.
    f.keepWithin("BlockadeNr", BlockadeNr, 0, allBlockadesRemoved);
    // Counted afresh at every save; a count beyond the scene's floors came from elsewhere.
    f.keepWithin("NumUnlockedFloors", NumUnlockedFloors, 0, floorCount);
}

} // namespace quorrin
