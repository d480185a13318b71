#pragma once

#include "core/amounts/idle_number.hpp"
#include "customisation/candy/candy_variation.hpp"
#include "platform/services/time.hpp"

#include <memory>
#include <vector>

namespace quorrin {

class BoostInfo;

/// What the game file knows about one production scene. Ticks of 0 mean "not set".
struct SceneInfo {
    static constexpr int lastBlockadeStage = 2;
    static constexpr int allBlockadesRemoved = 6;
    /// The floors of every production scene.
    static constexpr int floorCount = 30;

    std::string SceneId;
    CandyVariation::BaseLayer baseLayer = CandyVariation::BaseLayer::baseLayer1;
    CandyVariation::Toppings toppings = std::vector(CandyVariation::slotCount, CandyVariation::Topping::topping1);
    bool secondCandyVariationUnlocked = false;
    bool thirdCandyVariationUnlocked = false;
    bool fourthCandyVariationUnlocked = false;
    int PrestigeCounter = 0;
    int NumUnlockedFloors = 0;
    /// Null until the scene has been open.
    std::shared_ptr<BoostInfo> X2Boost;

    Ticks BlockadeStartTimeTicks = 0;
    Ticks BlockadeVideoTimeTicks = 0;
    Ticks BlockadeVideoWaitTimeTicks = 0;
    int BlockadeVideosWatched = 0;
    int BlockadeThisIdle = 0;
    int BlockadeStage = 0;
    /// The barrier in the player's way, from 1 up to allBlockadesRemoved.
    int BlockadeNr = 0;

    // The file format has these, but the game never looks at them.
    IdleNumber IdleCash = IdleNumber::unset();
    int CommonChests = 0;
    int RareChests = 0;
    int EpicChests = 0;
    int LegendaryChests = 0;

    void describe(Fields& f);
};

} // namespace quorrin
