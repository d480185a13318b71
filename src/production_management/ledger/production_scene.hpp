#pragma once

#include "platform/scene/component.hpp"
#include "production_management/ledger/production_type.hpp"

namespace quorrin {

/// The open production scene as the continent's ledger sees it.
class ProductionScene : public Component {
public:
    /// The name of its record, which is the scene's own.
    const std::string& sceneName() const;
    /// What the scene accrued while it was closed; the offline earnings pay it.
    IdleNumber idleCashValue;

    int totalAmountOfWorkersInFloors() const;
    int totalAmountOfWorkersInTrain() const;
    int totalAmountOfWorkersInBoat() const;
    int calculateTotalWorkersInScene() const;
    /// The parts of the weakest link; none unless floors, train and harbour all have managers.
    std::vector<ProductionType> createAndFillProductionType() const;

    static int workersOfFloor(int level);
    static int workersOfTrainOrHarbour(int level);
};

} // namespace quorrin
