#pragma once

#include "production_management/ledger/production_scene_data.hpp"

#include <memory>

namespace quorrin {

struct Quest;

/// A continent's ledger file. Both continents use the keys that name the chocolate one.
struct ProductionContinentData {
    std::vector<ProductionSceneData> ProductionSceneDatas;
    int totalWorkers = 0;
    int totalHouseCapacity = 0;
    std::shared_ptr<Quest> activeChocolateQuest;
    std::shared_ptr<Quest> activeIcecreamQuest;

    /// Sums up the records' workers, as far as the houses hold them.
    void recountWorkers();
    void describe(Fields& f);
};

} // namespace quorrin
