// The scripted player's errands in the chocolate city.
#include "city/buildings/building_tables.hpp"
#include "city/state/city_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "quests/story/quest_manager.hpp"
#include "support/saves/new_player.hpp"

#include <algorithm>

namespace quorrin {
namespace {

constexpr double breakSeconds = 2 * 24 * 3600;
/// Enough for a new scene, or for a candy house and its first levels.
constexpr int sparePlaces = 12;
constexpr int mapStage = 15, townHallStage = 16, parkStage = 17, houseLevelStage = 18;

/// What the hint of a stage of the city's tutorial asks for.
struct CityHint {
    int stage;
    const char* hint;
    const char* target;
};
// Searched by exact stage. A stage that is not listed, such as 8, has no hint to follow, and the
// player is left to the errands.
constexpr CityHint cityHints[] = {
    {-1, "HouseHint", "House (1)/LockedPanel/UnlockWithCashButton"},
    {0, "CityHint0", "SuperCandyMachine"},
    {1, "CityHint0", "SuperCandyMachine"},
    {6, "CityHint5", "Bakery/LockedPanel/UnlockWithCashButton"},
    {7, "CityHint6", "Bakery"},
    {11, "CityHint8", "Cinema/LockedPanel/UnlockWithCashButton"},
    {12, "CityHint9", "Cinema"},
    {mapStage, "CityHint10", "BottomRight/MapButton"},
    {townHallStage, "CityHint11", "Townhall"},
    {parkStage, "CityHint12", "Park/LockedPanel/UnlockWithCashButton"},
    {houseLevelStage, "CityHint13", "Townhall"},
};

int cityStage() {
    return TutorialController::getTutorialStageForCity();
}

const ProductionContinentManager& ledger() {
    return *scripts<ProductionContinentManager>();
}

// Compares all workers of the continent, not just idle ones, and meeting the gate exactly is
// enough.
bool hasWorkersFor(const BuildingTerms& building) {
    return ledger().getTotalWorkersInContinent() >= building.workerGate;
}

bool isShortOfBeds() {
    // 11 free places are too few, 12 are enough.
    return ledger().getAmountOfFreeResidentPlaces() < sparePlaces;
}

/// The last lessons wait until the town is big enough for a park.
bool lessonIsWaiting() {
    return cityStage() >= townHallStage && cityStage() <= houseLevelStage && hasWorkersFor(specialBuildingTerms[0]);
}

/// Null unless the story asks for a building that there are enough workers for.
const BuildingTerms* buildingOfStory() {
    const auto& quest = scripts<QuestManager>()->getActiveQuestForContinent();
    if (!quest || quest->questTask.fulfilled) return nullptr;
    const QuestTask& task = quest->questTask;
    const BuildingTerms* building = nullptr;
    // The task's type chooses the table and specialIndicator the entry in it. Any other type
    // leaves the pointer null.
    if (task.taskType == TaskType::UNLOCK_CITY_HOUSE) building = &houseTerms.at(task.specialIndicator);
    if (task.taskType == TaskType::UNLOCK_FOOD_SUPPLY) building = &foodStationTerms.at(task.specialIndicator);
    if (task.taskType == TaskType::UNLOCK_ENTERTAINMENT_SUPPLY)
        building = &entertainmentTerms.at(task.specialIndicator);
    return building && hasWorkersFor(*building) ? building : nullptr;
}

// Takes houses to be built in the order of the table, so the number built is the index of the
// next: after 3 houses it is houseTerms[3]. Null once all are built.
const BuildingTerms* nextHouse() {
    const auto& houses = scripts<CityManager>()->getHouses();
    const auto built = std::ranges::count_if(houses, [](const Handle<House>& house) { return house->isUnlocked; });
    return built < std::ssize(houseTerms) ? &houseTerms[built] : nullptr;
}

} // namespace

// Up to the map stage the city's tutorial does the leading, so there are no errands of the
// player's own.
bool NewPlayer::hasErrandInCity() const {
    return cityStage() > mapStage && (isShortOfBeds() || buildingOfStory() || lessonIsWaiting());
}

void NewPlayer::actInCity() {
    if (cityStage() <= mapStage || pursueStoryGoal()) return;
    // The first free turn of a visit goes to the machine. The flag is cleared on leaving for A1,
    // so the next visit begins with it again.
    if (!std::exchange(hasSeenToMachine, true)) {
        scrollAndTap("SuperCandyMachine");
        return;
    }
    if (!hasErrandInCity()) {
        hasSeenToMachine = false;
        return travelTo("A1");
    }
    // Beds come before the story's building. `wanted` is null when every house is built or when
    // just a lesson is waiting, and the player then goes away for a while, as when the candies do
    // not suffice.
    const BuildingTerms* wanted = isShortOfBeds() ? nextHouse() : buildingOfStory();
    if (wanted && scripts<GameManager>()->hasEnoughSuperCandies(wanted->unlockPrice)) {
        scrollAndTap(std::string(wanted->chocolateName) + "/LockedPanel/UnlockWithCashButton");
        game.wait(2.5);
    } else {
        takeABreak(breakSeconds);
    }
}

void NewPlayer::visitTownHall() {
    // In the other stages the visit needs no tap here.
    if (cityStage() == houseLevelStage) game.tap("Row0/PanelBody/UpgradeState/UpgradeButton");
}

bool NewPlayer::followCityHint() {
    const auto hint = std::ranges::find(cityHints, cityStage(), &CityHint::stage);
    if (hint == std::end(cityHints) || !game.isShown(hint->hint)) return false;
    game.wait(2); // The builders finish, and the view comes to rest.
    // The wait may have brought the next stage or Zezo. The hint is then out of date, so the turn
    // ends without a tap and the next one looks again.
    if (cityStage() != hint->stage || game.isShown("ZezoTutorialPanel")) return true;
    onSight(hint->hint);
    scrollAndTap(hint->target);
    return true;
}

} // namespace quorrin
