#pragma once

#include "platform/scene/run_state.hpp"

namespace quorrin {

/// How far the player is through crafting a first outfit. It is saved with the outfits.
class OutfitTutorialState {
public:
    static constexpr int explainTailoring = 0, pointAtOutfit = 1, explainChangingRoom = 2, pointAtCraftButton = 3,
                         done = 4;

    static int getOutfitTutStage() { return runState<OutfitTutorialState>().outfitTutStage; }
    static void setOutfitTutorialStage(int stage) { runState<OutfitTutorialState>().outfitTutStage = stage; }

private:
    int outfitTutStage = explainTailoring;
};

} // namespace quorrin
