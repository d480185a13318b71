#pragma once

#include "customisation/cards/ressource.hpp"

namespace quorrin {

/// What it takes to forge cards of one rarity, and what comes out.
struct ForgeTerms {
    int cardsNeeded = 0;
    Ressource::RarityType result = Ressource::RarityType::Common;
    int hours = 0;

    static ForgeTerms forCards(Ressource::RarityType rarity);

    // These go by the rarity of the result.
    static int getDiamondsNeededForForging(Ressource::RarityType result);
    /// The video button's label. A video is worth four hours, but the shortest forge has only one to save.
    static const char* getSecondsReducedByAd(Ressource::RarityType result);
};

} // namespace quorrin
