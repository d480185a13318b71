/*
 * Keeps an open city's totals and lets its figures show them. At the start it sums up the room and
 * the supplied workers, then takes out supplies beyond the present workforce and refunds them.
 * Each later recount also reports the shortage to CityManager, which holds the buildings.
 * Happiness and complaints read the stored counts, so a change in supply shows there after the
 * next recount.
 */
#include "city/state/city_controller.hpp"

#include "city/decoration/vovuv_animations.hpp"
#include "city/happiness/happiness_controller.hpp"
#include "city/happiness/happiness_rules.hpp"
#include "city/state/city_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/scene/scenes.hpp"
#include "production_management/ledger/production_continent_manager.hpp"

namespace quorrin {

namespace {

constexpr float secondsBetweenHungryBubbles = 30;
constexpr float secondsBetweenBoredBubbles = 45;

CityManager& city() {
    return *scripts<CityManager>();
}

int workers() {
    return scripts<ProductionContinentManager>()->getTotalWorkersInContinent();
}

template <class Building>
double capacityOf(const std::vector<Handle<Building>>& buildings) {
    // Locked buildings add nothing, however large they are.
    double capacity = 0;
    for (const auto& building : buildings)
        if (building->isUnlocked) capacity += building->getMaxCapacity().getValue();
    return capacity;
}

template <class Building>
Handle<Object> lastEmptyOf(const std::vector<Handle<Building>>& buildings) {
    // Each match replaces the one before: if the first and third stations are empty, the third is
    // returned. Without a match the handle stays empty.
    Handle<Object> empty;
    for (const auto& building : buildings)
        if (building->isUnlocked && building->supplyTime == 0) empty = &building->object();
    return empty;
}

} // namespace

void CityController::onStart() {
    // From here on, money and prices are those of this city's continent.
    GameManager::setActiveSceneId(Scenes::baseName());

    setTotalEntertainmentCapacity();
    setTotalHouseCapacity();
    setActualEntertainmentSupply();
    setTotalFoodStationsCapacity();
    setActualFoodSupply();

    float prestigeSuperCandy = 0;
    // Needs the counts taken above. With 30 entertained and 20 workers left, 10 are taken out and
    // refunded; food is settled separately in the same way.
    if (const int over = actualEntertainedRodive - workers(); over > 0)
        prestigeSuperCandy += calculateEntertainedRodiveAfterPrestige(over);
    if (const int over = actualFedRodive - workers(); over > 0)
        prestigeSuperCandy += calculateFedRodiveAfterPrestige(over);
    scripts<GameManager>()->addSuperCandies(prestigeSuperCandy);
}

float CityController::calculateEntertainedRodiveAfterPrestige(int over) {
    const float refund = trimSurplus(city().entertainmentSupplies(), over);
    // The count still includes the workers just taken out, so it has to be renewed after the
    // trimming.
    setActualEntertainmentSupply();
    return refund;
}

float CityController::calculateFedRodiveAfterPrestige(int over) {
    const float refund = trimSurplus(city().foodSupplies(), over);
    setActualFoodSupply();
    return refund;
}

void CityController::setTotalFoodStationsCapacity() {
    maxFedRodive = capacityOf(getFoodStations());
}

void CityController::setTotalEntertainmentCapacity() {
    maxEntertainedRodive = capacityOf(getEntertainments());
}

void CityController::setTotalHouseCapacity() {
    const auto maxCapacityInhabitants = static_cast<int>(capacityOf(city().getHouses()));
    scripts<ProductionContinentManager>()->setTotalCapacityForContinent(maxCapacityInhabitants);
}

void CityController::setActualFoodSupply() {
    actualFedRodive = suppliedWorkers(city().foodSupplies(), Time::clock());
    // The difference is below zero while more are supplied than work here, as can happen in
    // onStart before the surplus is trimmed.
    city().setNotFedRodive(workers() - actualFedRodive);
}

void CityController::setActualEntertainmentSupply() {
    actualEntertainedRodive = suppliedWorkers(city().entertainmentSupplies(), Time::clock());
    city().setNotEntertainedRodive(workers() - actualEntertainedRodive);
}

void CityController::calcHappiness() {
    // Without workers there are no needs to share out, and the division below would be by zero.
    if (workers() <= 0) return;
    // Each worker has two needs. With 10 workers, 8 fed and 4 entertained, 12 of 20 needs are met,
    // which gives 60 percent of full happiness.
    const double candidate = (actualFedRodive + actualEntertainedRodive) / (2.0 * workers()) * fullHappiness;
    // A lower share changes nothing here; the loss of happiness is left to CityManager's hourly
    // step.
    if (candidate > HappinessController::getHappiness()) {
        scripts<HappinessController>()->setHappiness(candidate);
        if (const auto figures = scripts<VovuvAnimations>()) figures->activateVovuvAnmiations();
    }
    // The exact comparison holds because equal counts divide to exactly 1. It stands outside the
    // block above so that figures cheer even when happiness was full already.
    if (candidate == fullHappiness) showEmotion(Emotions::happy);
}

Handle<Object> CityController::calculateLowestFoodStation() const {
    return lastEmptyOf(getFoodStations());
}

Handle<Object> CityController::calculateLowestEntertainment() const {
    return lastEmptyOf(getEntertainments());
}

Handle<House> CityController::getHouseAtIndex(int index) const {
    return city().getHouse(index);
}

Handle<Food> CityController::getFoodSupplyAtIndex(int index) const {
    return city().getFoodStations(index);
}

Handle<Entertainment> CityController::getEntertainmentAtIndex(int index) const {
    return city().getEntertainment(index);
}

const std::vector<Handle<Food>>& CityController::getFoodStations() const {
    return city().getFoodStations();
}

const std::vector<Handle<Entertainment>>& CityController::getEntertainments() const {
    return city().getEntertainments();
}

float CityController::getTotalSupplyTime() const {
    float total = 0;
    // A negative time counts as 0 and takes nothing off the other buildings' sum.
    for (const auto& station : getFoodStations())
        total += std::max(station->supplyTime, 0.0f);
    for (const auto& building : getEntertainments())
        total += std::max(building->supplyTime, 0.0f);
    return total;
}

float CityController::getEntertainmentWithLongestFillTime() const {
    // Starting at 0 gives 0 for a city without filled entertainments.
    float longest = 0;
    for (const auto& building : getEntertainments())
        longest = std::max(longest, building->supplyTime);
    return longest;
}

void CityController::addActiveCityVovuv(Object& figure) {
    const auto isFigure = [&](const Handle<Object>& known) { return known == &figure; };
    // A figure listed twice would be told of each emotion twice.
    if (std::ranges::none_of(allActiveCityRodive, isFigure)) allActiveCityRodive.push_back(&figure);
}

bool CityController::lacksFood() const {
    return actualFedRodive < workers();
}

bool CityController::lacksEntertainment() const {
    return actualEntertainedRodive < workers();
}

void CityController::onGui() {
    // A timer stands still while its need is met and goes on from there at the next shortage.
    if (lacksFood()) complainEvery(secondsBetweenHungryBubbles, interpolationTimeFood, Emotions::hungry);
    if (lacksEntertainment())
        complainEvery(secondsBetweenBoredBubbles, interpolationTimeEntertainment, Emotions::bored);
}

// The timer is the caller's own member, so hunger and boredom keep separate time. What runs over
// the period is dropped: at 30.4 seconds the count restarts from 0.
void CityController::complainEvery(float period, float& timer, Emotions emotion) {
    timer += Time::delta();
    if (timer <= period) return;
    timer = 0;
    showEmotion(emotion);
}

void CityController::showEmotion(Emotions emotion) {
    // Handles of figures that no longer exist stay in the list and are skipped.
    for (const auto& figure : allActiveCityRodive)
        if (figure) scripts<EmotionController>()->activateEmotion(*figure, emotion);
}

} // namespace quorrin
