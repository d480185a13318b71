/*
 * Levels and fills the buildings that serve workers. A fill turns the chosen time and the number
 * of workers served into a cost, then changes the building's supply fields, and last updates the
 * city's figures and happiness. Subclasses connect it to those figures through suppliedInCity,
 * reportFill and reportCapacity. The group shares one fillTime, and calcFillCost leaves its
 * verdict in upgradeButtonState, which fillSupply reads straight after.
 */
#include "city/buildings/supply_building_controller.hpp"

#include "city/state/city_controller.hpp"
#include "core/dialogs/message_scene_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/widgets/button.hpp"
#include "production_management/ledger/production_continent_manager.hpp"

#include <fmt/core.h>

namespace quorrin {

namespace {

/// The theme park and the ski park have a child for each level, with its own figures, in place of one picture.
void showLevelChild(Object& building, int level) {
    // At level 2 the ski park shows stages 1 and 2 together, while the theme park shows stage 2
    // alone. Buildings without such children are left as they are.
    for (int stage = 1; stage <= maxBuildingLevel; ++stage)
        if (const auto look = building.tryChild(levelChildName(stage)))
            look->setActive(stage == level || (stage < level && building.name() == "SkiPark"));
}

} // namespace

bool SupplyBuildingController::isUnlocked(const Object& building) const {
    return building.get<SupplyBuilding>()->isUnlocked;
}

void SupplyBuildingController::UnlockSupply(Object& building) {
    SupplyBuilding& supply = *building.get<SupplyBuilding>();
    supply.isUnlocked = true;
    // This also runs for saved buildings when the city opens, so capacity and price follow the
    // tables and not the values in the save.
    setMaxCapacityAndUpgradeCost(supply);
}

// Whatever the tutorial asked for has been done.
void SupplyBuildingController::onBuildStarted() {
    const char* highlight = kind == BuildingTypes::FoodStation ? "Content/UnlockBakery" : "Content/UnlockCinema";
    for (const char* path : {"Canvas_GUI/TutorialMask", highlight})
        if (const auto hint = tryFind(path)) hint->hide();
}

void SupplyBuildingController::showBuilt(Object& building) {
    const int level = building.get<SupplyBuilding>()->level;
    SupplyController::showBuilt(building);
    showLevel(building, level);
    showLevelChild(building, level);
    if (const auto waterWheel = building.tryChild("Wasserrad")) waterWheel->show();
    building.get<Button>()->setInteractable(true);
}

// The theme park has a visitor as soon as a new ride opens. Everywhere else they wait for the happiness to rise.
void SupplyBuildingController::onBuildEnded(Object& building) {
    if (building.name() != "Theme Park") return;
    building.child(levelChildName(building.get<SupplyBuilding>()->level))->child("VovuvAnimations")->show();
}

void SupplyBuildingController::setMaxCapacityAndUpgradeCost(SupplyBuilding& building) {
    setLevelUpCosts(building);
    reportCapacity();
}

void SupplyBuildingController::setLevelUpCosts(SupplyBuilding& building) {
    const BuildingTerms& terms = termsFor(building.object());
    // Both figures depend on the level, so a change of level has to be followed by this. The
    // Bakery at level 2 gets room for 425 and, on the chocolate continent, a next price of 1400e6.
    building.maxSupplyCapacity = terms.capacityAt(building.level);
    building.upgradeCost = terms.levelUpCostAt(building.level, location());
}

bool SupplyBuildingController::levelUp(SupplyBuilding& building) {
    // The price was stored when the current level was set, so it must be paid before the level
    // rises and replaces it.
    if (!payForLevel(building.level, building.upgradeCost)) return false;
    ++building.level;
    setMaxCapacityAndUpgradeCost(building);
    showBuilt(building.object());
    // showBuilt has just switched to the new level's child, and this starts the visitors inside
    // it.
    onBuildEnded(building.object());
    return true;
}

int SupplyBuildingController::getCapacityOnLevel(const SupplyBuilding& building, int level) const {
    return termsFor(building.object()).capacityAt(level);
}

std::string SupplyBuildingController::getSpriteForBuilding(const SupplyBuilding& building) const {
    return buildingSprite(location(), kind, building.object().siblingIndex(), building.level);
}

void SupplyBuildingController::openDialog(Object& building) {
    // Set before the time is capped, since setFillTime measures the room left in the opened
    // building.
    opened = building.get<SupplyBuilding>();
    // The last choice was made for another building, which may have had more room.
    setFillTime(fillTime);
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<BuildingTypes>("CityBuildingsScene", kind, &building));
}

int SupplyBuildingController::getFactor(const SupplyBuilding& building) const {
    // The result depends on the workers of the whole continent and on those the city already
    // supplies, so it can change without any change to this building.
    return servedCount(building, scripts<ProductionContinentManager>()->getTotalWorkersInContinent(), suppliedInCity());
}

IdleNumber SupplyBuildingController::calcFillCost(const SupplyBuilding& building) {
    // One candy for each worker and second: 50 workers for 3600 seconds cost 180,000.
    const IdleNumber cost = static_cast<double>(getFactor(building)) * fillTime;
    upgradeButtonState = scripts<GameManager>()->hasEnoughSuperCandies(cost);
    return cost;
}

bool SupplyBuildingController::canFill(const SupplyBuilding& building) const {
    // The sum is repeated here because calcFillCost would overwrite upgradeButtonState, and a mere
    // question must not.
    const IdleNumber cost = static_cast<double>(getFactor(building)) * fillTime;
    return cost > 0 && scripts<GameManager>()->hasEnoughSuperCandies(cost);
}

void SupplyBuildingController::setFillTime(int seconds) {
    // Until a dialog has been opened there is no building to measure, and the time is taken as it
    // is.
    fillTime = opened ? cappedFillTime(*opened, seconds, Time::clock()) : seconds;
}

void SupplyBuildingController::calcMaxFillTime(const SupplyBuilding& building) {
    const int served = getFactor(building);
    // With 100,000 candies and 50 workers the player can pay for 2,000 seconds. Nobody to serve
    // gives 0 and avoids a division by zero.
    const double affordable = served > 0 ? scripts<GameManager>()->getAmountOfSuperCandies() / served : 0;
    fillTime = cappedFillTime(building, affordable, Time::clock());
}

bool SupplyBuildingController::fillSupply(SupplyBuilding& building) {
    // Sets upgradeButtonState for this cost, so the test below never uses the verdict on an
    // earlier one.
    const IdleNumber cost = calcFillCost(building);
    if (!upgradeButtonState) {
        scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughSuperCandies");
        return false;
    }
    if (cost <= 0) {
        explainEmptyFill(building);
        return false;
    }

    // Read before anything changes, so the number stored and reported is the one that was paid
    // for.
    const int served = getFactor(building);
    // The start is set only for a building that was never filled or has run out. A top-up keeps it
    // and adds to the time: 3600 seconds and 1800 more make 5400 from the same start.
    if (building.startTimeTicks == 0 || !building.isFilled()) building.startTimeTicks = Time::clock();
    building.supplyTime += static_cast<float>(fillTime);
    building.actualSupply = served;
    scripts<GameManager>()->removeSuperCandies(cost);
    reportFill(served);
    // Comes after reportFill, so that the city has the new supply before the happiness is worked
    // out.
    _cityController->calcHappiness();
    return true;
}

// A fill of nothing costs nothing and would do nothing: the player learns what is missing.
void SupplyBuildingController::explainEmptyFill(const SupplyBuilding& building) {
    // The room left grows by a second every second: a store topped up to a day stays "full" for a minute.
    constexpr int fullEnough = 60;
    // The reasons are tried in order: nobody to serve, no room left, then too few candies for even
    // one second, which costs as many candies as there are workers. If none applies, the chosen
    // time itself was empty and the first text stands.
    const int served = getFactor(building);
    const char* why = "FillChooseTime";
    if (served <= 0)
        why = "FillNobodyToServe";
    else if (cappedFillTime(building, maxSupplyTime, Time::clock()) < fullEnough)
        why = "FillStockedFull";
    else if (!scripts<GameManager>()->hasEnoughSuperCandies(static_cast<double>(served)))
        return scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughSuperCandies");
    OrvelLogger::Info(fmt::format("No fill in {}: {}", building.name(), why));
    // An open message is left in place and no second one is started.
    if (!MessageSceneController::isPanelOpen())
        MessageSceneController::startMessageScene(*this, ScriptTexts::Localize(why));
}

} // namespace quorrin
