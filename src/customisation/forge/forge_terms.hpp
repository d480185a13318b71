#pragma once

#include "customisation/cards/ressource.hpp"

namespace quorrin {

/// What it takes to forge cards of one rarity, and what comes out. A rarity that cannot be forged needs no cards and
/// yields a Common one.
struct ForgeTerms {
    // These go by the rarity of the cards put in.
    static int getItemsNeededForForging(Ressource::RarityType rarity);
    static Ressource::RarityType getRarityTypeForForgedCard(Ressource::RarityType rarity);
    /// 0 for a rarity that cannot be forged.
    static int getHoursNeededForForging(Ressource::RarityType rarity);

    // These go by the rarity of the result.
    static int getDiamondsNeededForForging(Ressource::RarityType result);
    /// The video button's label. A video is worth four hours, but the shortest forge has only one to save.
    static const char* getSecondsReducedByAd(Ressource::RarityType result);
};

} // namespace quorrin
