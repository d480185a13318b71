/*
 * Fills a fixed set of rows with the unlocked buildings of one kind and levels them up on request.
 * A tab stores its kind in activeSupplyType, and the row code reads that field through buildingAt,
 * so the same rows and button handlers serve all three tabs. Figures are read from the building
 * anew for each fill and each check. A click checks the special buildings first, then lets the
 * building's own controller accept or refuse the upgrade, and refills the row either way.
 */
#include "city/town_hall/town_hall_controller.hpp"

#include "city/buildings/entertainment_controler.hpp"
#include "city/buildings/food_controler.hpp"
#include "city/buildings/house_controller.hpp"
#include "city/buildings/special_building_controller.hpp"
#include "city/decoration/animation_changer.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/storage/preferences.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// What a row tells of a building of any kind.
struct Standing {
    int level;
    int capacity;
    int nextCapacity;
    IdleNumber upgradeCost;
};

// Houses carry their figures in House, the other kinds in SupplyBuilding, so a building without
// either must not come here. At the top level this still asks for the capacity of level + 1, but
// fillRow uses that value only below the top.
Standing standingOf(const Object& building) {
    if (const auto house = building.get<House>())
        return {house->level, house->maxCapacity, HouseController::getCapacityForLevel(house->level + 1),
                house->upgradeCost};
    const SupplyBuilding& supply = *building.get<SupplyBuilding>();
    const int next = building.getInParent<SupplyBuildingController>()->getCapacityOnLevel(supply, supply.level + 1);
    return {supply.level, supply.maxSupplyCapacity, next, supply.upgradeCost};
}

// Returns whether the controller above the building accepted the upgrade. What is neither House
// nor Food is taken for an Entertainment without a check.
bool levelUp(Object& building) {
    if (const auto house = building.get<House>()) {
        if (!building.getInParent<HouseController>()->levelHouse(*house)) return false;
        // Comes after the refusal check, so a house that stays at its level keeps its animation.
        building.getInParent<AnimationChanger>()->upgradeHouseAnimation(building.name());
        return true;
    }
    if (const auto station = building.get<Food>())
        return building.getInParent<FoodControler>()->levelFoodStation(*station);
    return building.getInParent<EntertainmentControler>()->levelEntertainment(*building.get<Entertainment>());
}

std::string captioned(std::string_view key, const std::string& value) {
    return ScriptTexts::Localize(key) + " " + value;
}

} // namespace

Handle<Button> TownHallController::getExitButton() {
    return child<Button>("TopNavBar/ExitButton");
}

void TownHallController::onStart() {
    content = child("TownhallScrollView/Viewport/Content");
    for (const auto& [name, kind] : {std::pair{"HouseButton", BuildingTypes::House},
                                     {"FoodButton", BuildingTypes::FoodStation},
                                     {"EntertainmentButton", BuildingTypes::Entertainment}}) {
        const Handle<Object> tab = child("NavBar")->child(name);
        // The handler outlives this pass of the loop, so it holds its own copies of the tab and
        // the kind.
        tab->get<Button>()->onClick.add(this, [this, tab, kind = kind] {
            showChosenTab(*tab);
            displayAllUnlockedBuildingsOfType(kind);
        });
    }
    for (int index = 0; index < content->childCount(); ++index) {
        const Handle<Object> button = content->childAt(index)->child("UpgradeButton");
        button->get<Button>()->onClick.add(this, [this, index] { OnUpgradeButtonCLicked(index); });
        // The condition gets the row's index and not a building, because the building behind a row
        // changes with the tab.
        greyUnless(*button, [this, index] { return canUpgrade(index); });
    }
    displayAllUnlockedBuildingsOfType(BuildingTypes::House);
}

// Special has no branch of its own and would end up with the entertainments. No tab chooses it,
// and unlockedBuildings gives 0 for it, so no row is filled that way.
Object& TownHallController::buildingAt(int index) const {
    if (activeSupplyType == BuildingTypes::House) return *find<HouseController>("Houses")->getHouseTransform(index);
    if (activeSupplyType == BuildingTypes::FoodStation)
        return *find<FoodControler>("FoodStations")->getFoodStationTransform(index);
    return *find<EntertainmentControler>("Entertainments")->getEntertainmentTransform(index);
}

int TownHallController::unlockedBuildings() const {
    switch (activeSupplyType) {
    case BuildingTypes::House: return find<HouseController>("Houses")->getAllUnlockedHouses();
    case BuildingTypes::FoodStation: return find<FoodControler>("FoodStations")->getAmountOfUnlockedFoodSupplies();
    case BuildingTypes::Entertainment:
        return find<EntertainmentControler>("Entertainments")->getAmountOfUnlockedEntertainments();
    case BuildingTypes::Special: break;
    }
    return 0;
}

int TownHallController::specialBuildings() const {
    return find<SpecialBuildingController>("SpecialBuildings")->getAmountOfUnlockedSpecialBuildings();
}

void TownHallController::displayAllUnlockedBuildingsOfType(BuildingTypes kind) {
    // Has to come first: the count, the rows and their pictures below all depend on the chosen
    // kind.
    activeSupplyType = kind;
    const int count = unlockedBuildings();
    for (int index = 0; index < content->childCount(); ++index) {
        // Row and building share an index, so this relies on buildings being unlocked in order.
        // With a count of 2, rows 0 and 1 show and the rest are hidden.
        content->childAt(index)->setActive(index < count);
        if (index < count) fillRow(index);
    }
    child("NothingBuilt")->setActive(count == 0);
    Object& scroll = *child("TownhallScrollView");
    scroll.setActive(count > 0);
    scroll.get<ScrollView>()->setOffset({});
    // Runs after the rows are switched, since the height follows from those that are left showing.
    fitDialogToContent(object(), scroll, fullHeight);
}

void TownHallController::showState(Object& state, int index, int level, int capacity) const {
    state.child<Label>("Description")->setKey(buildingNameKey(buildingAt(index).name()));
    state.child<Label>("LevelText")->setText(captioned("Level", std::to_string(level)));
    state.child<Label>("CapacityText")->setText(captioned("Capacity", std::to_string(capacity)));
    state.child<Image>("BuildingImage")
        ->setSprite(buildingSprite(GameManager::getCurrentLocation(), activeSupplyType, index, level));
}

// Shows the present level on the left and, on the right, either the next level with its price and
// requirements or a trophy. It sets every part both ways, because a row may have shown another
// building before.
void TownHallController::fillRow(int index) {
    const auto [level, capacity, nextCapacity, upgradeCost] = standingOf(buildingAt(index));
    const Object& row = *content->childAt(index);
    showState(*row.child("PanelBody/ActualState"), index, level, capacity);

    Object& next = *row.child("PanelBody/UpgradeState");
    const bool canGrow = level < maxBuildingLevel;
    for (const char* part : {"BuildingImage", "CandyImage", "UpgradeButton", "Arrow"})
        next.child(part)->setActive(canGrow);
    // The button's parent is the whole column of the offer, so price and requirements vanish along
    // with it.
    next.child("UpgradeButton")->parent()->setActive(canGrow);
    next.child("Trophy")->setActive(!canGrow);
    // Level 1 shows the first requirement and level 2 the first two. With one special building
    // unlocked, a level 2 row has the first marked as met and the second as missing. The scene
    // must hold a RequirementImage for each number below maxBuildingLevel.
    for (int special = 1; special < maxBuildingLevel; ++special) {
        Object& requirement = *next.child("RequirementImage" + std::to_string(special));
        requirement.setActive(canGrow && special <= level);
        requirement.child("Met")->setActive(special <= specialBuildings());
        requirement.child("Missing")->setActive(special > specialBuildings());
    }

    if (canGrow) {
        showState(next, index, level + 1, nextCapacity);
        next.child<Label>("UnlockCosts")->setText(captioned("Cost", upgradeCost.ToString()));
        next.child<Label>("RequirementsText")->setKey("Requirements");
    } else {
        next.child<Label>("Description")->setKey("MaxLevelReached");
        for (const char* text : {"LevelText", "CapacityText", "UnlockCosts", "RequirementsText"})
            next.child<Label>(text)->setText("");
    }
}

// Each special building opens one more level.
bool TownHallController::checkIfRequirementsFulfilled(int level) const {
    // A building at level 2 needs two special buildings to reach level 3; with only one, 1 >= 2
    // fails.
    return level < maxBuildingLevel && specialBuildings() >= level;
}

bool TownHallController::canUpgrade(int index) const {
    const Standing standing = standingOf(buildingAt(index));
    return checkIfRequirementsFulfilled(standing.level) &&
           scripts<GameManager>()->hasEnoughSuperCandies(standing.upgradeCost);
}

void TownHallController::OnUpgradeButtonCLicked(int index) {
    Object& building = buildingAt(index);
    // Read before levelUp, since the requirement is judged by the level the building is leaving.
    const int level = standingOf(building).level;
    if (!checkIfRequirementsFulfilled(level)) {
        Preferences::setString("RequirementMissing", level == 1 ? "Park" : level == 2 ? "School" : "");
        sceneChangeManager->LoadSceneAdditive("MissingRequirement");
    } else if (levelUp(building)) {
        content->childAt(index)->child("ActualState/BuildingImage")->play(motion::bounce());
    }
    // Also runs after a refusal, so the row shows the building's real state whatever happened.
    fillRow(index);
}

} // namespace quorrin
