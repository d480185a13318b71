/*
 * Keeps the skill levels and turns them into the multipliers that the game reads, and works out
 * what skill points cost. The list of skills is the source, and the factor tables are derived from
 * it, so a change to a level or a record takes effect only after a recalculation, which also tells
 * the listeners. Loading replaces the list, and registering the lanes then refreshes types, scenes
 * and colours while keeping the levels. Saving is refused until a load has been tried or a full
 * reset has been made.
 */
#include "progression/skills/skill_tree_manager.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/scene/layout.hpp"
#include "platform/text/numbers.hpp"
#include "progression/skills/skill_lanes.hpp"
#include "progression/skills/skilltree_save_data.hpp"

#include <algorithm>
#include <cmath>

namespace quorrin {
namespace {

constexpr double observatoryPrice = 2.88e18;
constexpr double firstPointPrice = 8.47e15;
constexpr double diamondsPerPoint = 200;

// A step covers the points after the previous row's lastPoint, up to and including its own.
struct PriceStep {
    int lastPoint;
    double factor;
};
// Must stay sorted by lastPoint, because the lookup is a binary search. Points 0 to 30 use 1.7,
// point 31 has its own factor, 35 to 46 use 2.3 and 59 to 438 use 1.314.
constexpr PriceStep priceSteps[] = {
    {30, 1.7},
    {31, 2.29704401908643},
    {32, 2.30258302583026},
    {33, 2.29166666666667},
    {34, 2.30769230769231},
    {46, 2.3},
    {58, 2.4},
    {438, 1.314},
};
// Applies from point 439 on, where the table ends.
constexpr double lastPriceStep = 1.3;

/// "B2" for "Scene_B2"; nothing for a city, a panel or the start screen.
std::optional<std::string> productionSceneId(const std::string& sceneName) {
    constexpr std::string_view prefix = "Scene_";
    // Exactly two characters must follow the prefix, so "Scene_A1" passes and a longer name does
    // not.
    if (!sceneName.starts_with(prefix) || sceneName.size() != prefix.size() + 2) return std::nullopt;
    return sceneName.substr(prefix.size());
}

// Has to run before the new record is stored, since it compares the new one with the old. It only
// logs.
void logRegistration(const std::string& name, const SkilltreeInfo* known, const SkilltreeInfo& node) {
    if (!known) return OrvelLogger::RedInfo("New skill " + name + " given in Skilltree scene");
    const bool isSame = known->SkillItem == node.SkillItem && known->SceneID == node.SceneID;
    OrvelLogger::RedInfo("Skill " + name + (isSame ? " same as loaded in" : " changed") + " Skilltree scene");
}

// Keeps the handle in the run state instead of in a static variable, under a type that only this
// file can name.
struct SkillTreeInstance {
    Handle<SkillTreeManager> manager;
};

} // namespace

SkillTreeManager& SkillTreeManager::Instance() {
    // A reference, so that the assignment below stores the new manager for later calls.
    Handle<SkillTreeManager>& manager = runState<SkillTreeInstance>().manager;
    if (!manager) {
        OrvelLogger::Warning(">>>>> Instantiating SkillTreeManager >>>>>>>>>>>>>>>>>>>>>>>>>");
        OrvelLogger::Info("SkillTreeManager: creating instance");
        // The persistent scene holds the object, so it is not lost when the game changes scenes.
        manager = Scenes::persistent().instantiate(group("SkillTreeManager"))->add<SkillTreeManager>();
        OrvelLogger::Warning("Created SkillTreeManager instance...");
    }
    return *manager;
}

void SkillTreeManager::onCreate() {
    OrvelLogger::RedInfo("Skilltree Loaded");
    // Fills the factors with 1 first, because LoadSkilltree returns early while there is no
    // SaveLoadManager, and factors may be asked for before a load succeeds.
    calcFactorInfos();
    LoadSkilltree();
    // The manager may be created when a scene is already open, and no load message for that scene
    // would follow.
    setLastSceneId(Scenes::baseName());
    Scenes::onLoaded().add(this, [this](Scene& scene) {
        setLastSceneId(scene.name());
        // Makes up for a load that came too early: it is tried again with each scene until one
        // gets through.
        if (!isLoaded) LoadSkilltree();
    });
}

void SkillTreeManager::setLastSceneId(const std::string& sceneName) {
    // Other names leave the id alone, so in a city the scene skills still refer to the last
    // production scene.
    if (const auto id = productionSceneId(sceneName)) lastSceneId = *id;
}

IdleNumber SkillTreeManager::getSkillFactor(SkillItemType type) const {
    // The enum value is the array index, so skillItemTypeCount must grow with the enum. Scene
    // skills go by scene instead, as they all share one type.
    if (type != SkillItemType::Scene__40__82_50) return factorOfType[static_cast<int>(type)];
    const auto found = factorOfScene.find(getLastSceneID());
    return found == factorOfScene.end() ? IdleNumber(1) : found->second;
}

std::string SkillTreeManager::getLastSceneID() const {
    // A scene's own creation and start steps come before the news that it has loaded.
    return productionSceneId(Scenes::baseName()).value_or(lastSceneId);
}

double SkillTreeManager::getVideoBoostLengthFactor() const {
    return getSkillFactor(SkillItemType::LongerVideoBonusTime__15__49_50) *
           getSkillFactor(SkillItemType::LongerVideoBonusTime__10__43_50);
}

void SkillTreeManager::setDirty(bool calculationChanges) {
    if (calculationChanges) calcFactorInfos();
}

void SkillTreeManager::calcFactorInfos() {
    // 1 is the neutral start for a product, and starting afresh keeps a lowered level from leaving
    // its old factor behind.
    factorOfType.fill(1);
    factorOfScene.clear();
    for (const auto& [name, info] : skills) {
        const float factor = info.getFactor(info.level);
        if (factor == 1) continue;
        if (info.SkillItem == SkillItemType::Scene__40__82_50)
            factorOfScene.try_emplace(info.SceneID, 1).first->second *= factor;
        else
            factorOfType[static_cast<int>(info.SkillItem)] *= factor;
    }
    // Comes last, so that listeners read finished factors.
    ValueChanged();
}

IdleNumber SkillTreeManager::getUnlockCosts() {
    return observatoryPrice;
}

int SkillTreeManager::getSkillpoints(SkillConstellations colour) const {
    const auto found = skillpoints.find(colour);
    return found == skillpoints.end() ? 0 : found->second;
}

void SkillTreeManager::setSkillpoints(SkillConstellations colour, int points) {
    skillpoints[colour] = points;
}

// Counts spent points as well, so that spending does not make the next point cheaper. With 3 in
// hand and 5 spent the result is 8.
int SkillTreeManager::pointsOwned(SkillConstellations colour) const {
    int points = getSkillpoints(colour);
    for (const auto& [name, info] : skills)
        if (info.skillConstellation == colour) points += info.getSkillPointsSpent();
    return points;
}

int SkillTreeManager::getSkillpointsBought(SkillConstellations colour) const {
    const int points = pointsOwned(colour);
    OrvelLogger::RedInfo("skillPointsBought(" + toString(colour) + ")=" + std::to_string(points));
    return points;
}

double SkillTreeManager::getSkillPointFactor(int point) {
    // Finds the first row whose lastPoint is not below the point: 30 still gets the first row, 31
    // the second.
    const auto step = std::ranges::lower_bound(priceSteps, point, {}, &PriceStep::lastPoint);
    return step == std::end(priceSteps) ? lastPriceStep : step->factor;
}

IdleNumber SkillTreeManager::getCashMoneyNeededToBuyOneSkillPoint(int boughtAlready) {
    double price = firstPointPrice;
    // The price is the first price times the factors of all points before it: with two bought,
    // 8.47e15 * 1.7 * 1.7, about 2.45e16. Once the double overflows to infinity more factors
    // change nothing, so the loop stops.
    for (int point = 0; point < boughtAlready && std::isfinite(price); ++point)
        price *= getSkillPointFactor(point);
    return price;
}

// Each point is charged at its own price, as if bought singly. The first two cost 8.47e15 and
// about 1.44e16, together about 2.29e16.
IdleNumber SkillTreeManager::cashPriceOfPoints(int howMany, int boughtAlready) {
    IdleNumber total;
    for (int i = 0; i < howMany; ++i)
        total += getCashMoneyNeededToBuyOneSkillPoint(boughtAlready + i);
    return total;
}

IdleNumber SkillTreeManager::getCashMoneyNeededToBuy(int howMany, SkillConstellations colour) const {
    return cashPriceOfPoints(howMany, getSkillpointsBought(colour));
}

// A grey condition is asked every time its button is drawn, up to sixty times a second, which would bury the log.
IdleNumber SkillTreeManager::getCashMoneyNeededToBuyQuietly(int howMany, SkillConstellations colour) const {
    return cashPriceOfPoints(howMany, pointsOwned(colour));
}

// Unlike the cash price this does not rise with the points already owned: 5 points cost 1000
// diamonds at any time.
IdleNumber SkillTreeManager::getDiamondsNeededToBuy(int howMany) {
    return howMany * diamondsPerPoint;
}

bool SkillTreeManager::isLocked() const {
    const Location location = GameManager::getCurrentLocation();
    if (location == Location::Location1) return chocLocked;
    if (location == Location::Location2) return iceLocked;
    OrvelLogger::Error("Didnt found correct location. value is = " + toString(location));
    // A location without a constellation counts as locked, so nothing opens there by accident.
    return true;
}

const SkilltreeInfo* SkillTreeManager::getSkillInfo(std::string_view name) const {
    const auto found = std::ranges::find(skills, name, &Skill::name);
    return found == skills.end() ? nullptr : &found->info;
}

void SkillTreeManager::CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(const std::string& name,
                                                                          const SkilltreeInfo& info, bool replace) {
    // The skill is stored even so; the message is meant for whoever adds a new type.
    if (!info.hasFactorTable())
        OrvelLogger::Error("Please configure SkillItemType " + toString(info.SkillItem) +
                           " in SkillTreeManager.calcSkillFactor()");
    const auto known = std::ranges::find(skills, name, &Skill::name);
    if (known == skills.end())
        skills.push_back({name, info});
    else if (replace)
        known->info = info;
    else
        OrvelLogger::Error("Skill " + name + " already handled! Please check skill names in Skilltree scene!");
}

// The lanes decide a skill's type, scene and colour, and the save contributes just the level.
// Entries in the list that no lane names are left in place.
void SkillTreeManager::registerLanes() {
    for (const SkillConstellations colour : {SkillConstellations::Praline, SkillConstellations::Icecream}) {
        for (const SkillNode& node : skillLane(colour)) {
            const SkilltreeInfo* known = getSkillInfo(node.name);
            // Copies the level out before the record is registered, because adding a skill can
            // move the list and leave the pointer dangling.
            const SkilltreeInfo info{known ? known->level : 0, node.type, node.sceneId, colour};
            logRegistration(node.name, known, info);
            CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(node.name, info, true);
        }
    }
    // Once after both lanes, as registering a skill does not recalculate.
    calcFactorInfos();
}

// Changes the level and not the points in hand, so taking or returning points is the caller's
// part.
void SkillTreeManager::incrementLevel(const std::string& name, bool decrement) {
    const auto skill = std::ranges::find(skills, name, &Skill::name);
    if (skill == skills.end()) {
        OrvelLogger::Error("Cannot increment level for skill " + name);
        return;
    }
    skill->info.level += decrement ? -1 : 1;
    calcFactorInfos();
}

void SkillTreeManager::LoadSkilltree() {
    // Leaves isLoaded unset, which keeps saving blocked and lets the next scene load try again.
    if (!scripts<SaveLoadManager>()) return;
    OrvelLogger::Warning("Loading Skilltree dictionary");
    isLoaded = true;
    // Tells a new game, which has no file and needs no warning, from a file that is there but
    // gives no data.
    const bool hasFile = SaveLoadManager::JsonFileExists(FileType::Skilltree);
    if (const auto data = SaveLoadManager::LoadFromJSon<SkilltreeSaveData>(FileType::Skilltree))
        takeSaveData(*data);
    else if (hasFile)
        OrvelLogger::Warning("Coould not load Skilltree!");
    // Also needed when nothing was read, so that the factors match whatever list is now held.
    calcFactorInfos();
}

void SkillTreeManager::takeSaveData(const SkilltreeSaveData& data) {
    setSkillpoints(SkillConstellations::Praline, truncateToInt(data.pralineSkillpoints));
    setSkillpoints(SkillConstellations::Icecream, truncateToInt(data.icecreamSkillpoints));
    chocLocked = data.chocIsLocked;
    iceLocked = data.iceIsLocked;

    // A skill whose entry is missing comes back at level 0 when the lanes are next registered.
    ClearSkillsDict();
    const int count = std::min(
        {data.numSkills, static_cast<int>(data.skillNames.size()), static_cast<int>(data.skilltreeInfos.size())});
    for (int i = 0; i < count; ++i)
        CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(data.skillNames[i], data.skilltreeInfos[i], false);
}

void SkillTreeManager::SaveSkilltree() {
    if (!isLoaded || !scripts<SaveLoadManager>()) return;
    OrvelLogger::Warning("Saving Skilltree list");
    SaveLoadManager::SaveToJSon(FileType::Skilltree, makeSaveData());
}

SkilltreeSaveData SkillTreeManager::makeSaveData() const {
    SkilltreeSaveData data;
    data.Version = SkilltreeSaveData::currentVersion;
    data.pralineSkillpoints = static_cast<float>(getSkillpoints(SkillConstellations::Praline));
    data.icecreamSkillpoints = static_cast<float>(getSkillpoints(SkillConstellations::Icecream));
    data.numSkills = static_cast<int>(skills.size());
    // Names and records go into two lists in the same order, as takeSaveData pairs them by index.
    for (const auto& [name, info] : skills) {
        data.skillNames.push_back(name);
        data.skilltreeInfos.push_back(info);
    }
    data.chocIsLocked = chocLocked;
    data.iceIsLocked = iceLocked;
    return data;
}

void SkillTreeManager::Reset(bool saveITso) {
    ClearSkillsDict();
    skillpoints.clear();
    chocLocked = iceLocked = true;
    // Without saving, the factors keep their old values until the caller loads again, and isLoaded
    // is left as it was.
    if (!saveITso) return;
    // Must be set before SaveSkilltree, which would otherwise refuse to write the emptied tree.
    isLoaded = true;
    calcFactorInfos();
    SaveSkilltree();
}

void SkillTreeManager::Reload(const std::string& sceneId) {
    // Clears the old game's skills, points and locks first, because a load that finds no data
    // would leave them standing.
    Reset(false);
    LoadSkilltree();
    // Used while no production scene is open; in one, getLastSceneID goes by the open scene
    // instead.
    lastSceneId = sceneId;
}

} // namespace quorrin
