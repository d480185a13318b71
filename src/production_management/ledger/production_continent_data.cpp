/*
 * Keeps a continent's worker total within its house capacity, both when it is counted anew and
 * when the ledger's fields are described for storage.
 */
#include "production_management/ledger/production_continent_data.hpp"

#include "platform/storage/fields.hpp"
#include "quests/tasks/quest.hpp"

#include <algorithm>
#include <climits>

namespace quorrin {

void ProductionContinentData::recountWorkers() {
    std::int64_t sum = 0;
    for (const ProductionSceneData& record : ProductionSceneDatas)
        sum += record.totalAmountOfWorkers;
    // Summed in 64 bits and capped before narrowing: records of 50 and 40 workers with a capacity
    // of 80 give 80.
    totalWorkers = static_cast<int>(std::min<std::int64_t>(sum, totalHouseCapacity));
}

void ProductionContinentData::describe(Fields& f) {
    if (!f.always({"ProductionSceneDatas"})) return;
    f("ProductionSceneDatas", ProductionSceneDatas);
    f("totalWorkersInChocolateContinent", totalWorkers);
    f("totalHouseCapacityInChocolateContinent", totalHouseCapacity);
    f("activeChocolateQuest", activeChocolateQuest);
    f("activeIcecreamQuest", activeIcecreamQuest);
    // Comes after the capacity's own field, because that value is the upper bound.
    f.keepWithin("totalWorkersInChocolateContinent", totalWorkers, INT_MIN, totalHouseCapacity);
}

} // namespace quorrin
