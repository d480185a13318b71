#pragma once

#include "customisation/forge/forge_state.hpp"
#include "customisation/outfits/outfit.hpp"

#include <optional>

namespace quorrin {

/// The save file of cards, outfits and forge.
struct OutfitAndRessourceSaveData {
    /// In catalogue order.
    std::vector<int> savedAmountOfRessources;
    Outfits savedOutfitData;
    int outfitTutorialCounter = 0;
    ForgeState forge;

    static std::optional<OutfitAndRessourceSaveData> load();
    void save() const;
    void describe(Fields& f);
};

} // namespace quorrin
