/*
 * Translates a candy's base layer and three slots into additive boost terms for ships, trains and
 * production. setCandyBoost rebuilds three run-wide lists from one variation, and the production
 * side reads them by idle type, as a list or as a total. The per-part getters use the same rules
 * but work from their arguments alone, so they can describe a candy that has not been set.
 */
#include "customisation/candy/candy_boosts.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/scene/run_state.hpp"

#include <numeric>

namespace quorrin {
namespace {

using enum CandyVariation::BaseLayer;
using enum CandyVariation::Topping;
using Topping = CandyVariation::Topping;

enum class Target { All, Ship, Train, Production };

struct Term {
    double amount = 0;
    Target target = Target::All;
};

// A topping earns its term only in the slot named here, unless that is anySlot.
struct ToppingTerm {
    Topping topping;
    int slot;
    Term term;
};

constexpr int anySlot = -1;
constexpr double flavourAmount = 0.75;

constexpr ToppingTerm toppingTerms[] = {
    {Glaze, 0, {0.15, Target::All}},
    {SugarPearls, 1, {0.25, Target::All}},
    {ChocolateFlakes, 1, {0.5, Target::Ship}},
    {Nuts, 1, {0.5, Target::Train}},
    {Sprinkles, 1, {0.5, Target::Production}},
    {Marshmallows, 2, {0.35, Target::All}},
    {Cornflakes, 2, {0.7, Target::Ship}},
    {ChocolateDrops, 2, {0.7, Target::Train}},
    {Fruits, 2, {0.7, Target::Production}},
    {Woodruff, anySlot, {flavourAmount, Target::Ship}},
    {BlueDwarf, anySlot, {flavourAmount, Target::Ship}},
    {BerryBurst, anySlot, {flavourAmount, Target::Train}},
    {BlackPearl, anySlot, {flavourAmount, Target::Train}},
    {GummyBears, anySlot, {flavourAmount, Target::Production}},
    {PineappleParty, anySlot, {flavourAmount, Target::Production}},
};

// Indexed by the base layer's numeric value, so baseLayer1 has to be 0 and the order has to follow
// the enum. The first one adds nothing.
constexpr Term fruitTerms[] = {{}, {1}, {1}, {2, Target::Ship}, {2, Target::Train}, {2, Target::Production}};

Term termOfBaseLayer(std::string_view sceneId, CandyVariation::BaseLayer baseLayer) {
    // Slush has no base layer boost; the range check also keeps the index into fruitTerms within
    // its six entries.
    if (sceneId == CandyVariation::slushScene || baseLayer < baseLayer1 || baseLayer > baseLayer6) return {};
    if (sceneId == CandyVariation::fruitScene) return fruitTerms[static_cast<int>(baseLayer)];
    // In the glazed scenes only the second and third base layers count, each with 0.2 for all
    // elements.
    return baseLayer == baseLayer2 || baseLayer == baseLayer3 ? Term{0.2} : Term{};
}

// Returns an empty term, amount 0, for an empty slot or for a topping in a slot that is not its
// own, such as SugarPearls in slot 0.
Term termOfSlot(const CandyVariation::Toppings& toppings, int slot) {
    for (const ToppingTerm& row : toppingTerms)
        if (row.topping == CandyVariation::inSlot(toppings, slot) && (row.slot == slot || row.slot == anySlot))
            return row.term;
    return {};
}

double toppingAmount(const CandyVariation::Toppings& toppings, int slot) {
    // Flavours are reported by flavourAmountIn, so they count as 0 here and do not show up as
    // toppings too.
    return CandyVariation::isFlavour(CandyVariation::inSlot(toppings, slot)) ? 0 : termOfSlot(toppings, slot).amount;
}

// Takes whatever fills the slot for a flavour, so it is meant for candies whose slots hold
// flavours.
double flavourAmountIn(const CandyVariation::Toppings& toppings, int slot) {
    return CandyVariation::inSlot(toppings, slot) == NothingSelected ? 0 : flavourAmount;
}

struct BoostLists {
    std::vector<double> shipCandyBoostList, trainCandyBoostList, productionCandyBoostList;

    // Files a term under each kind it reaches: one for All goes into all three lists, one for Ship
    // into a single list. Zero amounts are left out, so the lists hold only real boosts.
    void add(Term term) {
        if (term.amount == 0) return;
        const auto reaches = [&](Target target) { return term.target == Target::All || term.target == target; };
        if (reaches(Target::Ship)) shipCandyBoostList.push_back(term.amount);
        if (reaches(Target::Train)) trainCandyBoostList.push_back(term.amount);
        if (reaches(Target::Production)) productionCandyBoostList.push_back(term.amount);
    }
};

} // namespace

// Terms are added to 1, not multiplied. A glazed candy with baseLayer2, Glaze, SugarPearls and
// Cornflakes gives ships 1 + 0.2 + 0.15 + 0.25 + 0.7 = 2.3, and trains and production 1.6. Without
// terms the factor is 1.
double CandyBoosts::getTotalBoostForIdlyType(IdleType idleType) {
    const std::vector<double>& terms = getBoostFactorsForIdleType(idleType);
    // The start value has to be a double: with an int, accumulate would cut off the fraction at
    // each step.
    return std::accumulate(terms.begin(), terms.end(), 1.0);
}

// The reference points into the shared lists, so the next setCandyBoost changes what it shows. An
// unexpected type is logged and gets the ship list.
const std::vector<double>& CandyBoosts::getBoostFactorsForIdleType(IdleType idleType) {
    const BoostLists& lists = runState<BoostLists>();
    if (idleType == IdleType::Floor) return lists.productionCandyBoostList;
    if (idleType == IdleType::Car) return lists.trainCandyBoostList;
    if (idleType != IdleType::Base)
        OrvelLogger::Error("Didnt found BoostFactor for idle type = " + std::string(toString(idleType)));
    return lists.shipCandyBoostList;
}

void CandyBoosts::setCandyBoost(std::string_view sceneId, BaseLayer baseLayer, const Toppings& toppings) {
    // Emptied first, so that the terms of the previous variation do not pile up.
    BoostLists& lists = runState<BoostLists>() = {};
    lists.add(termOfBaseLayer(sceneId, baseLayer));
    for (int slot = 0; slot < CandyVariation::slotCount; ++slot)
        lists.add(termOfSlot(toppings, slot));
}

double CandyBoosts::getBaseLayerBoostAmount(std::string_view sceneId, BaseLayer baseLayer) {
    return termOfBaseLayer(sceneId, baseLayer).amount;
}

double CandyBoosts::getGlazeBoostAmount(const Toppings& toppings) {
    return toppingAmount(toppings, 0);
}

double CandyBoosts::getFirstToppingBoostAmount(const Toppings& toppings) {
    return toppingAmount(toppings, 1);
}

double CandyBoosts::getSecondToppingBoostAmount(const Toppings& toppings) {
    return toppingAmount(toppings, 2);
}

double CandyBoosts::getFirstFlavorBoostAmount(const Toppings& toppings) {
    return flavourAmountIn(toppings, 0);
}

double CandyBoosts::getSecondFlavorBoostAmount(const Toppings& toppings) {
    return flavourAmountIn(toppings, 1);
}

double CandyBoosts::getThirdFlavorBoostAmount(const Toppings& toppings) {
    return flavourAmountIn(toppings, 2);
}

} // namespace quorrin
