#include "play/story_player.hpp"

#include "city/buildings/buildings.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "production/barriers/barrier_terms.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/ledger/production_scene_data.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/maps/continents.hpp"
#include "progression/prestige/prestige.hpp"
#include "quests/story/quest_manager.hpp"
#include "quests/tasks/quest.hpp"

#include <fmt/core.h>

#include <limits>
#include <optional>

namespace quorrin {
namespace {

using enum TaskType;
using Prompt = QuestManager::Prompt;

constexpr double cashAllowance = 1e130, superCandyAllowance = 1e12;
constexpr double week = 7 * 86'400;
constexpr double buildSeconds = 2;
constexpr int floorCount = 30;
/// Enough for a new floor or a new scene.
constexpr int placesForBuilding = 9;
/// A floor has all its workers by this level.
constexpr int fullyStaffedLevel = 400;
constexpr int stepsPerTask = 3000;
/// How long a saving player stays away at a time.
constexpr double savingBreak = 8 * 3600;

QuestManager& story() {
    return *scripts<QuestManager>();
}

IdleManager& hub() {
    return *scripts<IdleManager>();
}

ProductionContinentManager& ledger() {
    return *scripts<ProductionContinentManager>();
}

std::string here() {
    return GameManager::getActiveSceneId();
}

const Continent& continent() {
    return continentAt(GameManager::getCurrentLocation());
}

GameManager& bank() {
    return *scripts<GameManager>();
}

std::string lineName() {
    return GameManager::getCurrentLocation() == Location::Location2 ? "ice-cream" : "chocolate";
}

bool isUnlocked(const std::string& sceneId) {
    return scripts<GameManager>()->getSceneInfo(sceneId, false) != nullptr;
}

/// The scene that the continent has opened last, which earns the most; or the one before, for the one besides.
std::string newestScene(const std::string& besides = "") {
    std::string newest;
    for (const MapPlace& place : continent().places)
        if (isUnlocked(place.sceneId) && place.sceneId != besides) newest = place.sceneId;
    return newest;
}

bool lacksRoom(int places) {
    return ledger().getAmountOfFreeResidentPlaces() < places;
}

int floorsBuilt() {
    return hub().calcNumUnlockerdFloors();
}

/// The lowest floor without a manager, since it earns nothing; else the last floor, which gains the most from a level.
int floorToWorkOn() {
    for (int index = 0; index < floorsBuilt(); ++index)
        if (!hub().getFloorIdle(index)->getIdleManagerIdle().hasManager()) return index;
    return floorsBuilt() - 1;
}

int nextBarrier() {
    return scripts<GameSceneManager>()->getBlockadeNr();
}

Object& plot(BuildingTypes kind, int index) {
    constexpr std::array groups{"Houses", "Entertainments", "FoodStations", "SpecialBuildings"};
    return *find(groups[static_cast<int>(kind)])->childAt(index);
}

/// 0 while it has not been built.
int levelOf(BuildingTypes kind, int index) {
    const Object& building = plot(kind, index);
    if (const auto house = building.get<House>()) return house->isUnlocked ? house->level : 0;
    if (const auto supply = building.get<SupplyBuilding>()) return supply->isUnlocked ? supply->level : 0;
    return building.get<SpecialBuilding>()->isUnlocked;
}

/// A new floor, with the barrier in its way if there is one.
double nextFloorPrice() {
    const double floor = find<FloorControler>("Floors")->getCostToUnlockFloor();
    if (floorsBuilt() != nextBarrier() * floorsPerBarrier) return floor;
    return floor + barrierCashPrice(nextBarrier(), GameManager::getCurrentLocation(), 1);
}

/// Whether the floors, when they are the weakest link, gain more from one more floor than from a level of the
/// last: a new floor starts low in price and high in yield, and a single floor levelled alone soon costs more than
/// the whole next floor.
bool isNewFloorBetter(IdleBase& last) {
    if (floorsBuilt() >= floorCount) return false;
    return last.getIdleLevel() + 1 >= last.GetMaxLevel() ||
           nextFloorPrice() <= last.getLevelUpCost(last.getIdleLevel(), 1);
}

/// What the player's cash grows by in a second of time away: the open scene's income and the closed ones' share.
double incomeRate() {
    double rate = hub().CalculateIdleCash();
    for (const MapPlace& place : continent().places)
        if (place.sceneId != here() && isUnlocked(place.sceneId))
            rate += static_cast<double>(closedShareOf(ledger().getIdleCashValueForScene(place.sceneId)));
    return rate;
}

/// What the scene's income gains from so many more levels of one of its links (floors 0, train 1, harbour 2), or from
/// its manager for 0 levels, as the level dialog shows it: the slowest of the three links sets the income.
double gainOf(int link, int floorIndex, int levels) {
    IdleManager& scene = hub();
    double rates[] = {scene.CalculateFloorIdleCash(false), scene.CalculateTrainIdleCash(false),
                      scene.CalculateBaseIdleCash(false)};
    const double before = std::ranges::min(rates);
    if (before <= 0) return std::numeric_limits<double>::infinity();
    if (link == 0 && levels == 0) {
        rates[0] += scene.CalculateFloorIdleCashWithoutBoosts(floorIndex, 0);
    } else if (link == 0) {
        const double now = scene.CalculateFloorIdleCash(floorIndex, false, 0);
        rates[0] += scene.CalculateFloorIdleCash(floorIndex, false, levels) - now;
        scene.CalculateFloorIdleCash(floorIndex, false, 0); // The hub remembers the last figure it computed.
    } else if (link == 1) {
        rates[1] =
            levels == 0 ? scene.CalculateTrainIdleCashWithoutBoosts(0) : scene.CalculateTrainIdleCash(false, levels);
    } else {
        rates[2] =
            levels == 0 ? scene.CalculateShipIdleCashWithoutBoosts(0) : scene.CalculateBaseIdleCash(false, levels);
    }
    return static_cast<double>(scene.CalculateIdleCash()) * (std::ranges::min(rates) / before - 1);
}

/// What the scene earns and where it stands, for a price that stays out of reach.
std::string productionHere() {
    if (QuestManager::isCity() || floorsBuilt() == 0) return "no production in " + here();
    const IdleBase& last = *hub().getFloorIdle(floorsBuilt() - 1);
    return fmt::format(
        "{} earns {:.3g} a second: {} floors (barrier {} next; the last at level {} of {}) make {:.3g}, "
        "the train at level {} carries {:.3g}, the harbour at level {} {:.3g}",
        here(), static_cast<double>(hub().CalculateIdleCash()), floorsBuilt(), nextBarrier(), last.getIdleLevel() + 1,
        last.GetMaxLevel(), static_cast<double>(hub().CalculateFloorIdleCash(false)),
        hub().getTrainIdle()->getIdleLevel() + 1, static_cast<double>(hub().CalculateTrainIdleCash(false)),
        hub().getShipIdle()->getIdleLevel() + 1, static_cast<double>(hub().CalculateBaseIdleCash(false)));
}

} // namespace

StoryPlayer::StoryPlayer(Harness& game, Purse purse)
    : game(game), newPlayer(game), purse(purse), began(game.options.clock) {}

double StoryPlayer::daysPlayed() const {
    return static_cast<double>(game.options.clock - began) / ticksPerDay;
}

void StoryPlayer::reached(const std::string& what) {
    milestones.push_back({what, daysPlayed()});
    onMilestone(milestones.back());
}

// The story line.

void StoryPlayer::playTo(int counter) {
    while (true) {
        const int current = QuestManager::getStoryQuestCounter();
        try {
            takeAllowance();
            answerInterruptions();
            if (QuestManager::checkIfStageIsInFinishingState()) chooseCandy();
            if (current >= counter) return;
            if (std::chrono::steady_clock::now() > deadline)
                throw OutOfTime(fmt::format("out of time at task {}", current));
            meet(QuestTask(story().getActiveQuestForContinent()->questTask));
            collect();
        } catch (const OutOfTime&) {
            throw;
        } catch (const OutOfReach& error) {
            throw OutOfReach(fmt::format("task {}, in {}: {}", current, here(), error.what()));
        } catch (const PlayError& error) {
            throw PlayError(fmt::format("task {}, in {}: {}", current, here(), error.what()));
        }
    }
}

void StoryPlayer::takeAllowance() {
    patience = stepsPerTask;
    if (purse == Purse::Earned) return;
    scripts<GameManager>()->setCashMoney(continent().location, cashAllowance);
    scripts<GameManager>()->setSuperCandies(continent().location, superCandyAllowance);
}

void StoryPlayer::meet(const QuestTask& task) {
    if (task.scene != QuestTask::allScenes && task.scene != here()) {
        if (task.scene == continent().cityName || isUnlocked(task.scene))
            goThere();
        else
            travelTo(task.scene);
        arrive();
    }
    if (story().questFinishedFlag()) return;

    const int target = static_cast<int>(std::min<double>(task.amountNeeded, 1e6));
    const int which = task.specialIndicator;
    switch (task.taskType) {
    case UNLOCK_PRODUCTION_FACILITY: goThere(); return buildFloors(target);
    case LEVEL_TRAIN: goThere(); return raise(train, target);
    case LEVEL_SHIP: goThere(); return raise(harbour, target);
    case LEVEL_PRODUCTION:
        goThere();
        buildFloors(which + 1);
        return raise([which] { return floor(which); }, target);
    case REMOVE_BLOCKADE:
        buildFloors((which - 1) * floorsPerBarrier);
        goThere();
        return removeBarrier();
    case EARN_CASH: return earn(task);
    case GET_RODIVE: return recruit(target);
    case UPGRADE_LOCATION: return prestige(task.scene == QuestTask::allScenes ? here() : task.scene);
    case SPECIAL_OPEN_CHESTS: return openChest();
    case SPECIAL_CRAFT_OUTFIT: return craftOutfit();
    case UNLOCK_CITY_HOUSE: return build(BuildingTypes::House, which);
    case UNLOCK_FOOD_SUPPLY: return build(BuildingTypes::FoodStation, which);
    case UNLOCK_ENTERTAINMENT_SUPPLY: return build(BuildingTypes::Entertainment, which);
    case UNLOCK_SPECIAL_BUILDING: return build(BuildingTypes::Special, which);
    case UPGRADE_HOUSE: return upgrade(BuildingTypes::House, which, target);
    case UPGRADE_FOOD_SUPPLY: return upgrade(BuildingTypes::FoodStation, which, target);
    case UPGRADE_ENTERTAINMENT_SUPPLY: return upgrade(BuildingTypes::Entertainment, which, target);
    case UPGRADE_SCM: return upgradeMachine(which, target);
    default: throw PlayError("no idea how to meet " + task.description);
    }
}

void StoryPlayer::collect() {
    const int counter = QuestManager::getStoryQuestCounter();
    answerInterruptions();
    game.waitUntil([] { return story().prompt() == Prompt::Collect; }, 2, "the reward");
    tap("CollectPanel/CollectButton");
    tap("InfoPanel/CollectButton");
    if (QuestManager::getStoryQuestCounter() != counter + 1) throw PlayError("the story has not moved on by one task");
}

void StoryPlayer::chooseCandy() {
    travelTo(story().sceneIdForNewCandy());
    tap("FinishButton");
    expectPanel("CustomizeCandy");
    for (const char* choice : {"BaseLayer2", "BaseLayer3", "Topping1", "ContentBox05"})
        tapIfOffered(std::string(choice) + "/SelectButton");
    tap("SaveButton");
    game.waitUntil([] { return !Scenes::isLoaded("CustomizeCandy"); }, 10, "the new candy");
    arrive();
    ++candies;
    reached(fmt::format("{} stage {} done", lineName(), QuestManager::getStage()));
}

/// The task's go-to button: it travels to the task's scene, and there scrolls to the spot or opens the panel.
void StoryPlayer::goThere() {
    tap("QuickInfoPanel");
    tap("Go2Button");
    const Handle<SwitchCamera> camera = scripts<SwitchCamera>();
    game.waitUntil([&] { return !camera || !camera->isGliding(); }, 10, "the camera");
}

void StoryPlayer::travelTo(const std::string& place) {
    if (place == here()) return;
    const Continent& goal = continentAt(locationOf(place));
    const bool isCity = place == goal.cityName;
    const bool isAbroad = &goal != &continent();
    if (isAbroad) takeAllowance();
    const bool isForSale = !isCity && !isUnlocked(place);
    if (isForSale) {
        makeRoom(placesForBuilding);
        saveUpFor(IdleManager::getSceneUnlockCosts(place), place);
    }
    if (isAbroad && !isUnlocked(goal.places.front().sceneId))
        saveUpFor(IdleManager::getSceneUnlockCosts(goal.cityName), "the way over the sea");

    if (isCity && !isAbroad) {
        tap("CityButton");
    } else {
        tap("MapButton");
        game.waitForScene("MapScene");
        if (isAbroad) {
            tap("WorldMapButton");
            tap(goal.location == Location::Location2 ? "IcecreamIsland" : "ChocolateIsland");
        }
        if (Scenes::isLoaded("WorldMap")) {
            tap("UnlockButton");
            arrive();
            reached("the " + lineName() + " continent");
            return travelTo(place);
        }
        scrollAndTap("Map/" + (isCity ? "CityButton" : place));
        if (isForSale) tap("UnlockButton");
    }
    game.waitUntil([&] { return here() == place; }, 10, place);
    arrive();
    if (isForSale) reached(place + " unlocked");
}

// Production.

StoryPlayer::Element StoryPlayer::floor(int index) {
    const std::string name = fmt::format("Floor{}", index);
    return {*hub().getFloorIdle(index), name + "/LevelButton", name + "/FloorManager"};
}

StoryPlayer::Element StoryPlayer::train() {
    return {*hub().getTrainIdle(), "CarToHarbourStation", "CarManager"};
}

StoryPlayer::Element StoryPlayer::harbour() {
    return {*hub().getShipIdle(), "ShipObjects/Harbour", "ShipManager"};
}

void StoryPlayer::buildFloors(int count) {
    while (floorsBuilt() < count) {
        makeRoom(placesForBuilding);
        if (floorsBuilt() == nextBarrier() * floorsPerBarrier) removeBarrier();
        saveUpFor(find<FloorControler>("Floors")->getCostToUnlockFloor(), fmt::format("floor {}", floorsBuilt() + 1));
        scrollAndTap(fmt::format("Floor{}/FloorLockedSymbol/UnlockWithCashButton", floorsBuilt()));
        game.wait(buildSeconds);
        answerInterruptions();
    }
}

void StoryPlayer::removeBarrier() {
    const int barrier = nextBarrier();
    saveUpFor(barrierCashPrice(barrier, GameManager::getCurrentLocation(), 1), fmt::format("barrier {}", barrier));
    scrollAndTap(fmt::format("Blockade{}", barrier));
    tap("UnblockButton");
    game.back();
    takeABreak(barrierWaitSeconds(barrier, 1) + 1);
    if (nextBarrier() != barrier + 1) throw PlayError("the barrier outlasts its wait");
}

/// The element is looked up anew each time, since making room leaves the scene. Each purchase is of the dialog's
/// amount given; "FactorMax" buys as many levels as the cash pays for, up to the next boost level.
void StoryPlayer::raise(const std::function<Element()>& element, int level, const char* amountButton) {
    const auto isBelow = [&] { return element().state.getIdleLevel() + 1 < level; };
    const auto newcomers = [&] {
        const IdleBase& state = element().state;
        return state.GetAmountOfNewWorkerForLevel(state.getNextBoostLevel(state.getIdleLevel()) - state.getIdleLevel());
    };
    const auto canPay = [&] { return element().state.enoughMoneyAvailableToBuyLevel(); };
    while (isBelow()) {
        makeRoom(newcomers());
        saveUpFor(element().state.getLevelUpCost(element().state.getIdleLevel(), 1),
                  fmt::format("level {} of {}", element().state.getIdleLevel() + 2, element().building));
        scrollAndTap(element().building);
        expectPanel("LevelScene");
        tap(amountButton);
        while (isBelow() && !lacksRoom(newcomers()) && canPay())
            tapAgain("BuyLevelButton");
        game.back();
        answerInterruptions();
    }
}

void StoryPlayer::earn(const QuestTask& task) {
    buildFloors(1);
    while (!story().questFinishedFlag()) {
        spendPatience();
        if (hub().CalculateIdleCash() * week < task.amountNeeded) {
            strengthenWeakestLink();
        } else if (purse == Purse::Handed) {
            takeABreak(week);
        } else {
            takeABreak(savingBreak);
            collectEarnings();
        }
    }
}

void StoryPlayer::strengthenWeakestLink() {
    const std::function<Element()> links[] = {[] { return floor(floorToWorkOn()); }, train, harbour};
    const double rates[] = {hub().CalculateFloorIdleCash(false), hub().CalculateTrainIdleCash(false),
                            hub().CalculateBaseIdleCash(false)};
    const auto& weakest = links[std::ranges::min_element(rates) - rates];
    IdleBase& state = weakest().state;
    const bool isFloor = &weakest == &links[0];
    if (!state.getIdleManagerIdle().hasManager()) {
        saveUpFor(state.getIdleManagerIdle().getManagerBuyPrice(), "a manager for " + weakest().building);
        scrollAndTap(weakest().seat);
        expectPanel("RecruitManagerScene");
        tapIfOffered("GotItButton");
        tap("HireButton");
        game.back();
    } else if (isFloor && isNewFloorBetter(state)) {
        buildFloors(floorsBuilt() + 1);
    } else if (state.getIdleLevel() < state.GetMaxLevel()) {
        raise(weakest, state.getIdleLevel() + 2);
    } else if (floorsBuilt() < floorCount) {
        buildFloors(floorsBuilt() + 1);
    } else {
        throw PlayError("production at its best earns too little");
    }
}

void StoryPlayer::prestige(const std::string& sceneId) {
    const int counter = scripts<GameManager>()->getSceneInfo(sceneId, false)->PrestigeCounter;
    sceneToRestart = sceneId;
    saveUpFor(Prestige::getPrice(sceneId, counter), "the prestige of " + sceneId);
    sceneToRestart.clear();
    goThere();
    expectPanel("PrestigeScene");
    tap("PrestigeOverviewPanel/PrestigeButton");
    game.waitUntil([] { return !Scenes::isLoaded("PrestigeScene"); }, 10, "the prestige");
    arrive();
    reached(fmt::format("prestige {} of {}", counter + 1, sceneId));
}

/// Staffs the floors there are, scene by scene, and builds more only when that is not enough. Then comes back.
void StoryPlayer::recruit(int workers) {
    const std::string start = here();
    const auto isShort = [&] { return ledger().getTotalWorkersInContinent() < workers; };
    for (int leastFloors = 0; isShort(); leastFloors += floorsPerBarrier) {
        if (leastFloors > floorCount) throw PlayError(fmt::format("there is no work for {} Rodive", workers));
        for (const MapPlace& place : continent().places) {
            if (!isShort() || !isUnlocked(place.sceneId)) break;
            travelTo(place.sceneId);
            buildFloors(leastFloors);
            for (int index = 0; index < floorsBuilt() && isShort(); ++index)
                raise([index] { return floor(index); }, fullyStaffedLevel);
        }
    }
    travelTo(start);
}

// Chests and outfits.

void StoryPlayer::openChest() {
    goThere();
    expectPanel("ChestInventoryScene");
    tap("CommonButton");
    tap("OpenChestButton");
    game.waitUntil([&] { return game.isShown("SkipButton"); }, 5, "the first card");
    while (game.isShown("SkipButton"))
        tapAgain("SkipButton");
    tap("ExitButton");
    game.back();
}

void StoryPlayer::craftOutfit() {
    goThere();
    expectPanel("TailoringScene");
    tapIfOffered("ExplainTailoring/Button");
    tap("Outfit0");
    tapIfOffered("ExplainTailoring/Button");
    tap("CraftButton");
    game.back();
    game.back();
}

// The city.

/// If the houses lack so many places, builds or enlarges some in the city and comes back.
void StoryPlayer::makeRoom(int places) {
    if (!lacksRoom(places)) return;
    const std::string start = here();
    travelTo(continent().cityName);
    while (lacksRoom(places)) {
        int smallest = 0;
        for (int index = 1; index < std::ssize(houseTerms); ++index)
            if (levelOf(BuildingTypes::House, index) < levelOf(BuildingTypes::House, smallest)) smallest = index;
        upgrade(BuildingTypes::House, smallest, levelOf(BuildingTypes::House, smallest) + 1);
    }
    travelTo(start);
}

void StoryPlayer::build(BuildingTypes kind, int index) {
    if (levelOf(kind, index) > 0) return;
    if (index > 0) build(kind, index - 1);
    recruit(termsOf(kind)[index].workerGate);
    if (levelOf(kind, index) > 0) return; // The newcomers' houses may have called for it already.
    saveUpFor(Currency::SuperCandies, termsOf(kind)[index].unlockPrice, plot(kind, index).name());
    scrollAndTap(plot(kind, index).path() + "/LockedPanel/UnlockWithCashButton");
    game.wait(buildSeconds);
    answerInterruptions();
    if (levelOf(kind, index) == 0) throw PlayError(plot(kind, index).name() + " has not been built");
}

void StoryPlayer::upgrade(BuildingTypes kind, int index, int level) {
    build(kind, index);
    if (level > 1) build(BuildingTypes::Special, level - 2);
    if (levelOf(kind, index) >= level) return;
    double price = 0;
    for (int step = levelOf(kind, index); step < level; ++step)
        price += termsOf(kind)[index].levelUpCostAt(step, GameManager::getCurrentLocation());
    saveUpFor(Currency::SuperCandies, price, fmt::format("level {} of {}", level, plot(kind, index).name()));
    scrollAndTap("Townhall");
    expectPanel("TownhallScene");
    constexpr std::array tabs{"NavBar/HouseButton", "NavBar/EntertainmentButton", "NavBar/FoodButton"};
    tap(tabs[static_cast<int>(kind)]);
    while (levelOf(kind, index) < level)
        scrollAndTap(fmt::format("Row{}/PanelBody/UpgradeState/UpgradeButton", index));
    game.back();
}

/// The machine is looked up anew each time, since saving up may leave the city.
void StoryPlayer::upgradeMachine(int element, int level) {
    const auto part = [element]() -> SCMElement& {
        return scripts<SCMElementManager>()->getSCMElementAtIndex(element);
    };
    const auto nextPrice = [&] {
        return part().unlocked ? part().getUpgradeCostsForNewLevel()
                               : part().getUnlockCost(GameManager::getCurrentLocation());
    };
    while (part().levelElement < level) {
        saveUpFor(nextPrice(), fmt::format("level {} of the {}", part().levelElement + 1, part().getElementName()));
        goThere();
        expectPanel("SCMScene");
        tap(part().getElementName() + "Tab");
        game.wait(.5); // The page slides in.
        tapIfOffered("UnlockButton");
        while (part().levelElement < level && bank().getCashMoney() >= nextPrice())
            tapAgain("UpgradeButton");
        game.back();
        game.back(); // The quest's panel has stayed open underneath.
    }
}

// Saving up.

void StoryPlayer::saveUpFor(double cash, const std::string& what) {
    saveUpFor(Currency::Cash, cash, what);
}

/// Cash comes in while the player is away, and is paid scene by scene when each is opened again; super candies are
/// paid in the city.
void StoryPlayer::saveUpFor(Currency currency, double price, const std::string& what) {
    const auto canPay = [&] {
        // Strictly: not every price takes the shortfall that the shown amounts hide.
        return (currency == Currency::Cash ? bank().getCashMoney() : bank().getAmountOfSuperCandies()) >= price;
    };
    if (purse == Purse::Handed || canPay()) return;
    // What is put to work meanwhile may not eat up the savings.
    if (!isInvesting && currency == Currency::Cash) investmentBudget = investedShare * price;
    const std::string start = here();
    const double since = daysPlayed();
    // Cash is saved where it can be put to work meanwhile: in the scene of the task, unless that is the city or the
    // scene is about to start again, else in the newest.
    if (currency == Currency::SuperCandies)
        travelTo(continent().cityName);
    else if (QuestManager::isCity() || here() == sceneToRestart)
        travelTo(newestScene(sceneToRestart));
    while (!canPay()) {
        if (currency == Currency::Cash && investInProduction(price)) continue;
        if ((daysPlayed() - since) * 86'400 > longestSaving) {
            const double has = currency == Currency::Cash ? bank().getCashMoney(GameManager::getCurrentLocation())
                                                          : bank().getAmountOfSuperCandies();
            throw OutOfReach(fmt::format("{} costs {:.3g} {}, and {:.0f} days of saving have brought {:.3g}; {}", what,
                                         price, currency == Currency::Cash ? "cash" : "super candies",
                                         daysPlayed() - since, has, productionHere()));
        }
        if (std::chrono::steady_clock::now() > deadline) throw OutOfTime("out of time, saving up for " + what);
        takeABreak(savingBreak);
        if (currency == Currency::Cash && isRoundWorthIt(price)) collectEarnings();
        patience = stepsPerTask;
    }
    travelTo(start);
}

/// While saving up, buys what strengthens the scene's weakest link when it brings the goal nearer: when what it adds
/// to the income pays for it sooner than the goal would be reached without it. Besides, it buys what costs a small
/// share of the goal as long as all that the saving has put to work that way stays within its budget. Of the levels
/// on offer it takes those that pay for themselves soonest.
bool StoryPlayer::investInProduction(double goal) {
    constexpr double share = .1;
    if (isInvesting || QuestManager::isCity()) return false;
    const double cash = bank().getCashMoney();
    const double income = incomeRate();
    const auto paysOff = [&](double price, double gain) { return gain * (goal - cash) > price * income; };
    const auto isSmall = [&](double price) { return price <= share * goal && price <= investmentBudget; };
    const auto affords = [&](double price, double gain) {
        return (paysOff(price, gain) || isSmall(price)) && bank().hasEnoughCashMoneyToRemove(price);
    };
    const auto invest = [&](double price, double gain, const std::function<void()>& purchase) {
        if (!paysOff(price, gain)) investmentBudget -= price;
        isInvesting = true;
        try {
            purchase();
        } catch (...) {
            isInvesting = false;
            throw;
        }
        isInvesting = false;
        return true;
    };
    // A new floor earns nothing before its manager and little at its first levels: it is judged by its price alone.
    const double noGain = 0;
    if (floorsBuilt() == 0) {
        const double price = find<FloorControler>("Floors")->getCostToUnlockFloor();
        return affords(price, noGain) && invest(price, noGain, [&] { buildFloors(1); });
    }
    const double rates[] = {hub().CalculateFloorIdleCash(false), hub().CalculateTrainIdleCash(false),
                            hub().CalculateBaseIdleCash(false)};
    const int link = static_cast<int>(std::ranges::min_element(rates) - rates);
    const std::function<Element()> links[] = {[] { return floor(floorToWorkOn()); }, train, harbour};
    IdleBase& state = links[link]().state;
    if (!state.getIdleManagerIdle().hasManager() || (link == 0 && isNewFloorBetter(state))) {
        const bool hires = !state.getIdleManagerIdle().hasManager();
        const double price =
            hires ? static_cast<double>(state.getIdleManagerIdle().getManagerBuyPrice()) : nextFloorPrice();
        const double gain = hires ? gainOf(link, floorToWorkOn(), 0) : noGain;
        return affords(price, gain) && invest(price, gain, [&] { strengthenWeakestLink(); });
    }

    // Levels are bought by the most of the dialog's amounts that the player can spare: as many as the cash pays for
    // up to the next boost level, ten or one. When the floors are the weakest link, any floor may be raised.
    struct Offer {
        std::function<Element()> element;
        const char* amountButton;
        int levels;
        double price, gain;
    };
    std::optional<Offer> best;
    const auto consider = [&](const std::function<Element()>& element, int floorIndex) {
        IdleBase& candidate = element().state;
        const int level = candidate.getIdleLevel();
        if (level + 1 >= candidate.GetMaxLevel()) return;
        const std::pair<const char*, int> amounts[] = {
            {"FactorMax", candidate.getMaxBuyAmount(true)}, {"Factor10", 10}, {"Factor1", 1}};
        for (const auto& [button, levels] : amounts) {
            if (level + levels >= candidate.GetMaxLevel() && levels > 1) continue;
            const Offer offer{element, button, levels, candidate.getLevelUpCost(level, levels),
                              gainOf(link, floorIndex, levels)};
            if (!affords(offer.price, offer.gain)) continue;
            if (!best || offer.gain / offer.price > best->gain / best->price) best = offer;
            return;
        }
    };
    if (link == 0)
        for (int index = 0; index < floorsBuilt(); ++index)
            consider([index] { return floor(index); }, index);
    else
        consider(links[link], 0);
    return best && invest(best->price, best->gain, [&] {
               raise(best->element, best->element().state.getIdleLevel() + 1 + best->levels, best->amountButton);
           });
}

/// The closed scenes pay out only when they are opened, and a round of them all takes a while: a saving player makes
/// it once a day, or sooner when what they have earned meanwhile makes up the price.
bool StoryPlayer::isRoundWorthIt(double price) const {
    const double seconds = (daysPlayed() - lastRound) * 86'400;
    if (seconds >= roundEvery - 1) return true;
    double waiting = 0;
    for (const MapPlace& place : continent().places)
        if (place.sceneId != here() && isUnlocked(place.sceneId))
            waiting += static_cast<double>(closedShareOf(ledger().getIdleCashValueForScene(place.sceneId))) * seconds;
    return bank().getCashMoney() + waiting >= price;
}

void StoryPlayer::collectEarnings() {
    lastRound = daysPlayed();
    const std::string start = here();
    for (const MapPlace& place : continent().places)
        if (place.sceneId != start && isUnlocked(place.sceneId)) travelTo(place.sceneId);
    travelTo(start);
}

// Fingers.

void StoryPlayer::spendPatience() {
    if (--patience < 0) throw PlayError("getting nowhere in " + game.scenes().back());
}

void StoryPlayer::tap(const std::string& path) {
    spendPatience();
    game.tap(path);
}

/// For buttons that are meant to be hammered.
void StoryPlayer::tapAgain(const std::string& path) {
    spendPatience();
    game.tapNow(path);
}

bool StoryPlayer::tapIfOffered(const std::string& path) {
    if (!game.canTap(path)) return false;
    tap(path);
    return true;
}

void StoryPlayer::scrollAndTap(const std::string& path) {
    game.reveal(path);
    // Zezo's balloon may float over the spot for a while; the player waits for him to move on.
    if (!game.canTap(path) && game.isShown("ZezoOffer"))
        game.waitUntil([&] { return !game.isShown("ZezoOffer"); }, 30, "Zezo to move on");
    tap(path);
}

void StoryPlayer::expectPanel(const std::string& name) {
    game.waitUntil([&] { return game.scenes().back() == name; }, 2, name);
    game.wait(.3); // It pops up.
}

void StoryPlayer::arrive() {
    game.waitUntil([] { return !Scenes::isChangingBaseScene() && !Scenes::isLoaded("QuestInfoScene"); }, 10,
                   "the next scene");
    game.wait(1);
    answerInterruptions();
}

void StoryPlayer::takeABreak(double seconds) {
    newPlayer.takeABreak(seconds);
    answerInterruptions();
}

/// Deals with what comes unasked. Any other panel means that something has gone wrong.
void StoryPlayer::answerInterruptions() {
    while (Scenes::count() > 1 || newPlayer.listenToGuide()) {
        spendPatience();
        if (Scenes::count() == 1) continue;
        const std::string panel = game.scenes().back();
        if (panel != "WelcomeBackScene" && panel != "UpdateScene" && panel != "RateGame")
            throw PlayError(panel + " is in the way");
        newPlayer.answerPanel();
    }
}

} // namespace quorrin
