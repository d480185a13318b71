/*
 * Gives access to the run's single forge and its counter, and maps the forge's fields to the save
 * file. Loading and saving share describe, but only loading goes on to the range checks.
 */
#include "customisation/forge/forge_state.hpp"

#include "customisation/cards/ressource_manager.hpp"
#include "platform/scene/run_state.hpp"
#include "platform/storage/fields.hpp"

namespace quorrin {
namespace {

struct ForgeCounter {
    int materialsForged = 0;
};

} // namespace

ForgeState& ForgeState::get() {
    return RessourceManager::getInstance().forge();
}

int& ForgeState::materialsForgedCounter() {
    return runState<ForgeCounter>().materialsForged;
}

void ForgeState::describe(Fields& f) {
    f("forgeStartTimeTicks", forgeStartTimeTicks);
    f("timeToWaitTicks", timeToWaitTicks);
    f("forgeVideosWatched", forgeVideosWatched);
    f("forgeStage", forgeStage);
    f("forgeRarity", forgeRarity);
    if (!f.reading()) return;

    const bool yieldsACard =
        forgeRarity >= Ressource::RarityType::Common && forgeRarity <= Ressource::RarityType::Legendary;
    // An unknown stage, say 7, would match none of the panel's stages, so it becomes choosing.
    if (forgeStage < choosing || forgeStage > readyToCollect) forgeStage = choosing;
    // While choosing, Random may stand, as it is the default; a busy forge needs a rarity that
    // yields a card.
    if (forgeStage != choosing && !yieldsACard) forgeRarity = Ressource::RarityType::Common;
    if (forgeVideosWatched < 0) forgeVideosWatched = 0;
}

} // namespace quorrin
