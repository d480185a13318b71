#pragma once

#include "customisation/cards/ressource.hpp"
#include "platform/services/time.hpp"

namespace quorrin {

/// The one forge, which keeps working while its panel is closed. It is read and written with the card amounts.
struct ForgeState {
    static constexpr int choosing = 1, waiting = 2, readyToCollect = 3;

    /// 0 while no forging runs.
    Ticks forgeStartTimeTicks = 0;
    /// In seconds, whatever the name says.
    float timeToWaitTicks = 0;
    int forgeVideosWatched = 0;
    int forgeStage = choosing;
    /// Of the card that will come out.
    Ressource::RarityType forgeRarity = Ressource::RarityType::Random;

    /// The run's forge, as the save file left it.
    static ForgeState& get();
    /// Forged cards collected. It is saved with the quest counters.
    static int& materialsForgedCounter();

    void describe(Fields& f);
};

} // namespace quorrin
