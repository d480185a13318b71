/*
 * Writes the continent's worker figures on the navigation bar and switches the city's supply
 * warning. onStart picks the labels that this kind of scene has, and refresh fills them from the
 * ledger and the city, at once and then whenever the timer ticks. The warning is worked out
 * separately in onGui.
 */
#include "production_management/ledger/population_counters.hpp"

#include "city/state/city_manager.hpp"
#include "core/scripts.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/widgets/label.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/ledger/production_scene.hpp"
#include "production_management/machine/scm_element_manager.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

constexpr int lastTutorialStageWithoutWarning = 12;
/// One a second for food and one for entertainment.
constexpr double superCandiesPerWorker = 2;

// Skipping an empty label lets refresh serve both bars: in a production scene the food and
// entertainment labels are never looked up.
void showShare(Label* label, int part, int whole) {
    if (label) label->setText(fmt::format("{}/{}", part, whole));
}

} // namespace

void PopulationCounters::onStart() {
    if (scripts<ProductionScene>()) {
        inhabitantsText = child<Label>("InhabitantsTextField/InhabitantsText");
    } else {
        inhabitantsText = child<Label>("Inhabitants/InhabitantsText");
        foodText = child<Label>("Food/FoodText");
        entertainmentText = child<Label>("Entertainment/EntertainmentText");
    }
    // Fills the labels now, without waiting for the first tick.
    refresh();
}

void PopulationCounters::onFrame() {
    if (tickTimer.tick()) refresh();
}

void PopulationCounters::refresh() {
    const ProductionContinentManager& ledger = *scripts<ProductionContinentManager>();
    const CityManager& city = *scripts<CityManager>();
    const int workers = ledger.getTotalWorkersInContinent();
    showShare(inhabitantsText, workers, ledger.getTotalHouseCapacity());
    // Shows those who are supplied, not those who lack: with 50 workers and 8 unfed it reads
    // "42/50".
    showShare(foodText, workers - city.getUnfedRodive(), workers);
    showShare(entertainmentText, workers - city.getUnentertainedRodive(), workers);
}

void PopulationCounters::onGui() {
    if (!exclamationMark || Scenes::baseName() != "Choclate_City") return;
    if (TutorialController::getTutorialStageForCity() <= lastTutorialStageWithoutWarning) return;
    // 20 workers need 40 a second; the mark shows below that and goes out at exactly 40.
    const double needed = superCandiesPerWorker * scripts<ProductionContinentManager>()->getTotalWorkersInContinent();
    exclamationMark->setActive(scripts<SCMElementManager>()->getIdleSuperCandyProduction() < needed);
}

} // namespace quorrin
