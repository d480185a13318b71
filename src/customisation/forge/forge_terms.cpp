/*
 * Holds the forge's rules in one recipe table, which the getters for cards, result and hours read,
 * and prices the shortcuts by the result instead.
 */
#include "customisation/forge/forge_terms.hpp"

namespace quorrin {
namespace {

using enum Ressource::RarityType;

struct Recipe {
    int cardsNeeded = 0;
    Ressource::RarityType result = Common;
    int hours = 0;
};

Recipe recipeFor(Ressource::RarityType rarity) {
    switch (rarity) {
    // Ten Common cards become one Rare card after an hour.
    case Common: return {10, Rare, 1};
    case Rare: return {5, Epic, 4};
    case Epic: return {3, Legendary, 12};
    case Legendary: return {1, Legendary, 24};
    default: return {};
    }
}

} // namespace

int ForgeTerms::getItemsNeededForForging(Ressource::RarityType rarity) {
    return recipeFor(rarity).cardsNeeded;
}

Ressource::RarityType ForgeTerms::getRarityTypeForForgedCard(Ressource::RarityType rarity) {
    return recipeFor(rarity).result;
}

int ForgeTerms::getHoursNeededForForging(Ressource::RarityType rarity) {
    return recipeFor(rarity).hours;
}

// Epic and Legendary cards both yield a Legendary one, so skipping either wait costs 250.
int ForgeTerms::getDiamondsNeededForForging(Ressource::RarityType result) {
    switch (result) {
    case Rare: return 25;
    case Epic: return 100;
    case Legendary: return 250;
    default: return 0;
    }
}

const char* ForgeTerms::getSecondsReducedByAd(Ressource::RarityType result) {
    // A Rare result comes only from Common cards, whose whole wait is 60 minutes.
    return result == Rare ? "-60m" : "-4h";
}

} // namespace quorrin
