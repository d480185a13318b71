#pragma once

#include "city/state/city_data.hpp"
#include "core/save/game_save_data.hpp"
#include "core/save/save_data.hpp"
#include "core/state/location.hpp"
#include "platform/storage/json.hpp"
#include "production_management/ledger/production_continent_data.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "quests/save/quest_counters_save.hpp"
#include "support/harness.hpp"

namespace quorrin {

enum class Progress {
    /// Consent given and the intro seen; nothing built, and the tutorial at its first stage.
    NewGame,
    /// All tutorials over. A1 has three floors at level 10 and no manager, the city three houses; 1M cash.
    TutorialDone,
    /// A1, B1 and A2 have eight managed floors at level 120; both cities and their machines are half built;
    /// 1e30 cash.
    MidGame,
    /// All ten scenes have 30 managed floors at level 450; both cities and their machines are fully built;
    /// 1e150 cash.
    LateGame,
};

/// The save files of a player who has come so far. Change what a test needs, then start().
struct SavedGame {
    /// `sceneId` is where the player left off: "A1", "Icecream_City". A production scene is unlocked if need be.
    SavedGame(Harness& harness, Progress progress, const std::string& sceneId = "A1");

    /// Gives a production scene so many floors, its train and harbour the same level, and the ledger their workers.
    void buildScene(const std::string& sceneId, int floors, int level, bool managed);
    void buildCity(Location location, int houses, int supplyBuildings, int level);
    /// Brings every element of both super candy machines to this level. `machines = {}` takes them down again.
    void buildMachines(int level);
    SceneInfo& sceneInfo(const std::string& sceneId);
    City& city(Location location);

    /// Ends any running game and writes the files. Other files of the folder stay.
    void write();
    /// Writes, then loads the saved scene without passing the start screen.
    void start();

    GameSaveData game;
    std::map<std::string, SaveData> scenes;
    CityData cities = CityData::forNewGame();
    std::map<Location, ProductionContinentData> ledgers;
    SCMElementManager::SCMData machines;
    QuestCountersSave quests;
    Json preferences = Json::object();

private:
    Harness& harness;
};

void startAt(Harness& harness, Progress progress, const std::string& sceneId = "A1");

/// Quits in order, lets the clock run on, and comes back through the start screen to the saved scene.
void restart(Harness& harness, double secondsAway = 0);

} // namespace quorrin
