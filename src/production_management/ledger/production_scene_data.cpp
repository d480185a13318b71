/*
 * Books what a closed scene earns between two moments into its idle cash, and names the fields it
 * is stored under.
 */
#include "production_management/ledger/production_scene_data.hpp"

#include "platform/storage/fields.hpp"

#include <algorithm>
#include <cmath>

namespace quorrin {

IdleNumber closedShareOf(const IdleNumber& rate) {
    return rate / 5;
}

void ProductionSceneData::accrueUntil(Ticks now, const IdleNumber& rate) {
    // At a rate of 50 per second, 7.9 elapsed seconds count as 7 and add 10 * 7 = 70.
    const double wholeSeconds = std::max(0.0, std::floor(secondsBetween(savedDateTimeTicks, now)));
    idleCashValue += closedShareOf(rate) * wholeSeconds;
    savedDateTimeTicks = now;
}

void ProductionSceneData::describe(Fields& f) {
    f("sceneName", sceneName);
    f("totalAmountOfWorkers", totalAmountOfWorkers);
    f("savedDateTimeTicks", savedDateTimeTicks);
    f("productionType", productionType);
    f("idleCashValue", idleCashValue);
}

} // namespace quorrin
