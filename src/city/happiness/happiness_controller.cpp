/*
 * Holds the happiness of the current run and the production factor that follows from it. The
 * happiness lies in the run state and can be read without an instance, while the factors are
 * fields of the component. setHappiness updates both, so a change that went round it would leave
 * the factor behind. The losses are worked out by the happiness rules; this code gathers their
 * input from the city manager, writes the outcome back and then refreshes the figures' faces.
 */
#include "city/happiness/happiness_controller.hpp"

#include "city/happiness/happiness_rules.hpp"
#include "city/state/city_manager.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "production/floors/vovuv_controller.hpp"
#include "production/harbour/transport_worker.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/conductor_controller.hpp"
#include "production_management/ledger/production_continent_manager.hpp"

namespace quorrin {

namespace {

struct ContinentMood {
    double happiness = 0;
};

int workers() {
    return scripts<ProductionContinentManager>()->getTotalWorkersInContinent();
}

} // namespace

double HappinessController::getHappiness() {
    return runState<ContinentMood>().happiness;
}

void HappinessController::setHappiness(double happiness) {
    runState<ContinentMood>().happiness = happiness;
    // Older saves can hold a negative happiness, which must not stop production until it is put right.
    calculateFactorOutOfHappiness(std::max(happiness, 0.0));
}

double HappinessController::calculateFactorOutOfHappiness(double happiness) {
    happinessFactor = happinessFactorOf(happiness);
    // The lowest step begins at 0, so only a negative happiness or one that is not a number gets
    // here. setHappiness rules out the negative ones beforehand.
    if (happinessFactor == 0) OrvelLogger::Error("factor has value 0, something went wrong in calculation");
    return happinessFactor;
}

void HappinessController::setHappinessWhenPlaying(int notEntertainedRodive, int notFedRodive) {
    // Without this return a happiness of 0 would be lifted to the floor that
    // calculateHappinessDecrease applies.
    if (getHappiness() <= 0) return;
    // With 100 workers, 30 of them bored and 20 hungry, a happiness of 90 loses 0.5 and then 0.33,
    // and ends near 89.17.
    setHappiness(calculateHappinessDecrease(getHappiness(), {{notEntertainedRodive, 1}, {notFedRodive, 1}}, workers()));
    setVovuvMood();
}

void HappinessController::setHappinessWhenComingBack() {
    // Kept because setHappiness overwrites it, and the mean below needs the factor from before.
    // For a negative value catchUpOnShortages is not called, so the city's marks stay as they
    // were.
    const double before = getHappiness();
    setHappiness(before < 0 ? 0 : calculateHappinessDecrease(before, catchUpOnShortages(), workers()));
    // If happiness falls from 85 to 72, the factors are 1.0 and 0.9, and the time away is paid at
    // 0.95.
    factorForIdleCalculation = (happinessFactorOf(std::max(before, 0.0)) + happinessFactor) / 2;
    setVovuvMood();
}

std::vector<Shortage> HappinessController::catchUpOnShortages() {
    CityManager& city = *scripts<CityManager>();
    // Entertainment comes first and food second. Both have the same type, so the compiler would
    // not notice a swap.
    const Absence absence = reviewAbsence({city.getEntertainedRodive(), city.entertainmentSupplies()},
                                          {city.getFedRodive(), city.foodSupplies()}, workers(),
                                          city.getTicksWhenHappinessDeacreseStartsAgain(), Time::clock());
    // The new mark leaves out the hours already charged for workers who were short from the start,
    // so they are not charged again at the next return.
    city.setTicksWhenHappinessDeacreseStartsAgain(absence.decreaseMark);
    city.setNotEntertainedRodiveAtStart(absence.entertainment.unsuppliedAtStart);
    city.setNotFedRodiveAtStart(absence.food.unsuppliedAtStart);
    if (absence.entertainment.ranOut) city.setRodiveAreNotEntertained();
    if (absence.food.ranOut) city.setRodiveAreNotFed();
    return absence.shortages;
}

// Figures that have not registered with the hub yet set their own face when they do.
void HappinessController::setVovuvMood() {
    const Handle<IdleManager> hub = scripts<IdleManager>();
    // Without a hub in the scene there are no figures to update.
    if (!hub) return;
    for (const auto& worker : hub->getAllWorkingRodive())
        if (worker) worker->setVovuvMood();
    for (const auto& worker : hub->getAllTransportWorkers())
        if (worker) worker->setVovuvMood();
    if (const auto conductor = hub->getConductor()) conductor->setVovuvMood();
}

} // namespace quorrin
