#pragma once

#include "platform/services/time.hpp"
#include "production_management/ledger/production_type.hpp"

namespace quorrin {

/// A production scene's line in its continent's ledger.
struct ProductionSceneData {
    /// "Scene_" and the scene id.
    std::string sceneName;
    int totalAmountOfWorkers = 0;
    /// The moment from which the scene accrues.
    Ticks savedDateTimeTicks = 0;
    std::vector<ProductionType> productionType{};
    /// Accrued up to that moment and not yet paid.
    IdleNumber idleCashValue{};

    /// Adds what the closed scene has earned, in whole seconds, at `rate` when open.
    void accrueUntil(Ticks now, const IdleNumber& rate);
    void describe(Fields& f);
};

/// A closed scene earns a fifth of its rate.
IdleNumber closedShareOf(const IdleNumber& rate);

} // namespace quorrin
