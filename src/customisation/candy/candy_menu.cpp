/*
 * Describes the candy menu as data: which rows of choices a scene offers, which widgets and locks
 * they use, and which icons and texts go with them. The scene id selects between fruit, slush and
 * glazed candies, with glazed as the case for any other id. The tables are constants, so the spans
 * handed out stay valid for the whole run.
 */
#include "customisation/candy/candy_menu.hpp"

#include "platform/text/numbers.hpp"

namespace quorrin::CandyMenu {
namespace {

using enum Topping;
using CandyUnlocks::Choice;

// The first item of each topping row names no lock widget, unlike the other three.
constexpr Item firstToppings[] = {
    {SugarPearls, "SelectButton1"},
    {ChocolateFlakes, "SelectButton2", "LockedFirstTopping02"},
    {Nuts, "SelectButton3", "LockedFirstTopping03"},
    {Sprinkles, "SelectButton4", "LockedFirstTopping04"},
};
constexpr Item secondToppings[] = {
    {Marshmallows, "SelectButton1"},
    {Cornflakes, "SelectButton2", "LockedSecondTopping02"},
    {ChocolateDrops, "SelectButton3", "LockedSecondTopping03"},
    {Fruits, "SelectButton4", "LockedSecondTopping04"},
};
constexpr Item firstFlavours[] = {
    {Woodruff, "ContentBox05"}, {BerryBurst, "ContentBox06"}, {GummyBears, "ContentBox07"}};
constexpr Item secondFlavours[] = {
    {BlueDwarf, "ContentBox08"}, {BlackPearl, "ContentBox09"}, {PineappleParty, "ContentBox10"}};

constexpr Row toppingRows[] = {
    {"SelectTopping1Panel", "Topping1Locked", Choice::FirstTopping, firstToppings},
    {"SelectTopping2Panel", "Topping2Locked", Choice::SecondTopping, secondToppings},
};
// Both flavour rows share one panel and differ in their lock, their unlock choice and their items.
constexpr Row flavourRows[] = {
    {"SelectSlushPanel", "Topping1Locked", Choice::Glaze, firstFlavours},
    {"SelectSlushPanel", "Topping2Locked", Choice::SecondTopping, secondFlavours},
};

constexpr const char* boostSprites[] = {"icons/boost",      "icons/ship",  "icons/train",
                                        "icons/candyHouse", "icons/boost", "icons/starEmpty"};

} // namespace

// Fruit has no toppings to choose, so callers get an empty span and a loop over it does nothing.
std::span<const Row> rowsOf(std::string_view sceneId) {
    if (sceneId == CandyVariation::fruitScene) return {};
    return sceneId == CandyVariation::slushScene ? flavourRows : toppingRows;
}

int baseLayerCount(std::string_view sceneId) {
    return sceneId == CandyVariation::fruitScene ? 6 : 3;
}

// Takes an index from 0, while the names count from 1: index 0 gives "BaseLayer1".
std::string baseLayerName(int index) {
    return "BaseLayer" + std::to_string(index + 1);
}

bool hasGlaze(std::string_view sceneId) {
    return sceneId != CandyVariation::fruitScene && sceneId != CandyVariation::slushScene;
}

std::string iconOf(Topping topping) {
    return "candies/icons/" + std::string(CandyVariation::nameOf(topping));
}

std::string boostIconOf(Topping topping) {
    switch (topping) {
    case Glaze:
    case SugarPearls:
    case Marshmallows: return boostSprites[0];
    case ChocolateFlakes:
    case Cornflakes:
    case GummyBears:
    case PineappleParty: return boostSprites[1];
    case Nuts:
    case ChocolateDrops:
    case BerryBurst:
    case BlackPearl: return boostSprites[2];
    case Sprinkles:
    case Fruits:
    case Woodruff:
    case BlueDwarf: return boostSprites[3];
    // Anything without a boost icon of its own, NothingSelected included, gets the empty star.
    default: return boostSprites[5];
    }
}

std::string boostIconOf(CandyVariation::BaseLayer baseLayer) {
    // Positions in boostSprites by the base layer's numeric value: value 0 gives the empty star, 3
    // the ship. The index is not checked, so the value has to lie between 0 and 5.
    constexpr int byBaseLayer[] = {5, 0, 4, 1, 2, 3};
    return boostSprites[byBaseLayer[static_cast<int>(baseLayer)]];
}

// Takes a share, as the CandyBoosts getters return it: 0.75 is formatted as 75, between the plus
// and the percent sign.
std::string boostText(double amount) {
    return "+" + formatNumber(amount * 100) + "%";
}

} // namespace quorrin::CandyMenu
