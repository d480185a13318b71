#pragma once

#include "core/state/location.hpp"
#include "platform/scene/component.hpp"
#include "production_management/ledger/production_scene_data.hpp"

#include <map>

namespace quorrin {

struct ProductionContinentData;

/// The ledger of the continent that the player is on: it lets closed production scenes earn, counts the workers
/// against the houses' capacity, and carries the story quests in its file.
class ProductionContinentManager : public Component {
public:
    /// Cash per second by record name.
    using Rates = std::map<std::string, IdleNumber>;

    /// The file has just been read, and the open scene has not yet taken over its record.
    static bool sceneJustLoaded();

    // Workers.
    int getTotalWorkersInContinent() const { return totalWorkersInContinent; }
    int getTotalHouseCapacity() const { return totalHouseCapacityForContinent; }
    void setTotalCapacityForContinent(int totalHouseCapacity) { totalHouseCapacityForContinent = totalHouseCapacity; }
    /// Negative when the houses are over-full.
    int getAmountOfFreeResidentPlaces() const { return totalHouseCapacityForContinent - totalWorkersInContinent; }
    /// The same for either continent.
    int getAmountOfFreeResidentPlaces(Location continent) const;
    /// Callers test the free places first.
    void addWorkersToSceneAndContinent(int workersToAdd);
    /// A prestige sends all of a scene's workers away.
    void setTotalNumberForWorkersInScene(const std::string& continent, const std::string& sceneId);
    void removeWorkersInContinent(const std::string& continent, int removed);
    /// "Chocolate", "Ice" or nothing.
    std::string getContinentNameByLocation() const;

    // Records.
    const std::vector<ProductionSceneData>& getAllProductionScenesForContinent() const { return allScenesForContinent; }
    /// Enters a scene unlocked on the map ("Scene_B1") in the ledger of its own continent, and saves that.
    void createNewProductionSceneData(const std::string& sceneName);

    // Idle cash.
    /// What a closed scene with these parts earns in a second.
    static IdleNumber calculateIdleCashValueToAdd(std::vector<ProductionType>& parts, double happinessFactor);
    double getIdleCashValueForActiveScene() const;
    /// The closed earnings per second of all scenes, with `newValue` standing in for the named one.
    IdleNumber getTotalIdleCashForContinent(const IdleNumber& newValue, const std::string& sceneName);
    /// The full rate of a scene ("B2") of either continent as it was last saved; 0 without a record.
    double getIdleCashValueForScene(const std::string& sceneId) const;
    Rates loadIdleCashValueFromJSONForMapPrestigeScene(Location locationNeeded) const;

    /// After a pause: reads the file again, so that the time away accrues.
    void reloadAllScenesForContinent();
    void SaveContinentToJSON();

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void loadFromJSON();
    void takeOver(ProductionContinentData data);
    void calculateIdleCashAtStart(ProductionSceneData& record, double happinessFactor);
    void handRecordToOpenScene();

    Location location{};
    std::vector<ProductionSceneData> allScenesForContinent;
    Rates idleCashValuesPerSecond;
    int totalWorkersInContinent = 0;
    int totalHouseCapacityForContinent = 0;
};

} // namespace quorrin
