/*
 * Gathers the state held by the managers into one GameSaveData record and spreads such a record
 * back over them. newGameData and captureGame build a record, from starting values or from memory;
 * restoreOverview and restoreProgress hand one out, in that order when SaveLoadManager loads a
 * game. A value lasts from one run to the next only if capture and restore both treat it, so a new
 * field needs a line in each. The game file itself is read and written by the callers.
 */
#include "core/save/game_snapshot.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/state/location.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "customisation/chests/chest_panel_state.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/services/device.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/strings.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "progression/maps/map_tutorial_state.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"
#include "quests/story/quest_manager.hpp"
#include "shop_online/rating/rating_state.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/player_data_controller.hpp"

#include <algorithm>

namespace quorrin {
namespace {

constexpr auto firstSceneId = "A1";
constexpr double startingCash = 250;
constexpr double startingSuperCandies = 50'000;
constexpr int startingDiamonds = 20;

// The catalogue is asked by scene name, so the id is translated first. An id whose name it lacks
// gives false, and sceneIdToActivate moves on to its next choice.
bool isPlayable(const std::string& sceneId) {
    return Scenes::catalogue().contains(GameManager::getSceneNameFromSceneId(sceneId));
}

/// The file names the scene that the player was in last, which only the start screen wants to know.
std::string sceneIdToActivate(const GameSaveData& game) {
    // The order decides here: the scene that is open outranks what is on disk. With a
    // GameSceneManager present, or in a city, the file's id is not looked at.
    if (scripts<GameSceneManager>()) return GameSceneManager::GetSceneId();
    if (isCityName(Scenes::baseName())) return Scenes::baseName();

    // A prestige empties whichever scene loads next, so a journey to it that was cut short is finished first.
    const std::string prestiged = Preferences::getString("PrestigeSceneId");
    // Both preferences must agree. A PrestigeSceneId without the flag at 1, or one that is not
    // playable, falls through to the saved scene.
    if (Preferences::getInt("IncrementPrestige") == 1 && isPlayable(prestiged)) return prestiged;

    // The id comes from a file, so it is checked before use. An empty or unknown one ends at A1,
    // with a warning that tells the two cases apart.
    if (isPlayable(game.savedActiveSceneId)) return game.savedActiveSceneId;
    OrvelLogger::Warning(game.savedActiveSceneId.empty()
                             ? "savedActiveSceneId in Json file is empty!!! Using Scene_A1 as default"
                             : "savedActiveSceneId in Json file names no scene. Using Scene_A1 as default");
    return firstSceneId;
}

/// A balance that was never set has no text, and would show as a blank.
IdleNumber showable(const IdleNumber& balance) {
    return balance.ToString().empty() ? IdleNumber(balance.getValue()) : balance;
}

// Converts once: the marker is set even when both counters are 0, so later loads return at the
// first line. With 7 in storyQuestCounter and 3 in storyQuestCounterIce the 7 is passed on; the
// ice counter has its turn when the first is 0 or less. A counter above 0 needs a QuestManager in
// the scene.
void checkIfPlayerHasOldQuestCounters(const GameSaveData& game) {
    if (Preferences::getString("UpdatedToNewQuestCounter") == "true") return;
    Preferences::deleteKey("CustomizingCandy");
    if (game.storyQuestCounter > 0)
        scripts<QuestManager>()->setNewChocolateStageFromOldQuestCounter(game.storyQuestCounter);
    else if (game.storyQuestCounterIce > 0)
        scripts<QuestManager>()->setNewIceStageFromOldQuestCounter(game.storyQuestCounterIce);
    // Set last, so that a conversion that throws is tried again at the next load.
    Preferences::setString("UpdatedToNewQuestCounter", "true");
}

} // namespace

// Fields not set here keep the defaults of GameSaveData. The ice balances therefore stay unset
// until showable turns them into numbers on restore.
GameSaveData newGameData(int diamonds) {
    GameSaveData game;
    game.savedActiveSceneId = firstSceneId;
    game.savedVersion = currentSaveVersion;
    game.savedCashMoney = startingCash;
    // Gives 5 diamonds for 5, but 20 for 0 or -5.
    game.savedSuperCashMoney = diamonds > 0 ? diamonds : startingDiamonds;
    game.savedCandies = startingSuperCandies;
    game.cityTutorialStage = -1;
    game.savedDayTimeTicks = Time::clock();
    game.openedCardSceneForFirstTime = true;
    // Sound and music come from the running game because restoreProgress sets both from the
    // record: the defaults are true and would switch on what the player had switched off.
    game.savedSoundOn = GameManager::isSoundOn();
    game.savedMusicOn = GameManager::isMusicOn();
    game.X2Boost = scripts<GameManager>()->GetBoostInfo();
    return game;
}

// Reads memory, so the managers must have been filled first; SaveLoadManager::Save checks that
// with gameIsLoaded. The story counters of older files are not filled in and stay 0 in the record.
GameSaveData captureGame() {
    GameManager& manager = *scripts<GameManager>();
    GameSaveData game;
    game.savedActiveSceneId = GameSceneManager::GetSceneId();
    game.savedVersion = service<Device>().appVersion();
    game.savedSceneInfos = manager.getSceneInfos();

    game.savedCashMoney = manager.getCashMoney(Location::Location1);
    game.savedIceCashMoney = manager.getCashMoney(Location::Location2);
    game.savedCandies = manager.getSuperCandy(Location::Location1);
    game.savedIcecreamCandies = manager.getSuperCandy(Location::Location2);
    game.savedSuperCashMoney = GameManager::getDiamonds();

    game.X2Boost = manager.GetBoostInfo();
    game.savedAvailableBoostsList = BoostManager::getInstance().getAvailableBoostsList();
    game.savedRunnableeBoostsList = BoostManager::getInstance().getRunnableBoostsList();
    game.savedAllTimeIdleCashBoost = ShopItemsManager::getAllTimeIdleCashBoost();
    game.savedAllTimeCashBoost = ShopItemsManager::getAllTimeCashBoost();

    game.cityTutorialStage = TutorialController::getTutorialStageForCity();
    game.productionTutorialStage = TutorialController::getTutorialStageForProdScene();
    game.tutAfterFirstProd = TutorialController::getStageAfterFirstProdScene();
    game.mapTutorialSteps = MapTutorialState::getTutorialStageForMap();

    game.dailyRewardStage = GameManager::getDailyRewardStage();
    game.savedDayTimeTicks = GameManager::getDailyRewardDate();
    game.ratedGame = RatingState::getRatedGameString();
    game.savedMusicOn = GameManager::isMusicOn();
    game.savedSoundOn = GameManager::isSoundOn();
    game.openedCardSceneForFirstTime = ChestPanelState::get().openedChestButtonForFirstTime;
    if (const auto chests = scripts<ChestManager>()) game.chestInfo = chests->getChestInfo();

    game.zezoBonusCounter = PlayerDataController::getZezoBonusCounter();
    game.zezoBonusPreferences = ZezoBonusController::getZezoBonusPreferences();
    game.zezoBonusScores = ZezoBonusController::getZezoBonusScores();
    game.usesStandardImplementation = ZezoBonusController::getImplementationType();
    game.zezoBonusInterpolationPeriod = ZezoBonusController::getZezoFrequenzy();
    game.timeTicksSinceLastRefresh = ZezoBonusController::getTimeSinceZezoBonusRefreshed();
    return game;
}

void restoreOverview(const GameSaveData& game) {
    if (game.savedVersion == currentSaveVersion) OrvelLogger::Warning("Old User detected!");
    GameManager::setActiveSceneId(sceneIdToActivate(game));
    scripts<GameManager>()->SetSceneInfos(game.savedSceneInfos);
    MapTutorialState::setTutorialStageForMap(game.mapTutorialSteps);
    BoostManager::getInstance().setBoostInfos(game.savedAvailableBoostsList, game.savedRunnableeBoostsList);
}

void restoreProgress(const GameSaveData& game) {
    // Has to happen on loading, since the next captured record carries both old counters as 0.
    checkIfPlayerHasOldQuestCounters(game);

    GameManager& manager = *scripts<GameManager>();
    manager.setCashMoney(Location::Location1, showable(game.savedCashMoney));
    manager.setCashMoney(Location::Location2, showable(game.savedIceCashMoney));
    manager.setSuperCandies(Location::Location1, showable(game.savedCandies));
    manager.setSuperCandies(Location::Location2, showable(game.savedIcecreamCandies));
    GameManager::setDiamonds(game.savedSuperCashMoney);

    manager.setBoostInfo(game.X2Boost);
    // The shop's file knows these purchases too, and neither file may take one away.
    if (game.savedAllTimeIdleCashBoost) ShopItemsManager::setAllTimeIdleCashBoost(true);
    if (game.savedAllTimeCashBoost) ShopItemsManager::setAllTimeCashBoost(true);

    TutorialController::setTutorialStageCity(game.cityTutorialStage);
    TutorialController::setTutorialStageForProdScene(game.productionTutorialStage);
    TutorialController::setStageAfterFirstProdScene(game.tutAfterFirstProd);

    GameManager::setDailyRewardStage(game.dailyRewardStage);
    GameManager::setDailyRewardDate(game.savedDayTimeTicks);
    RatingState::setRatedGameString(game.ratedGame);
    GameManager::setMusicOn(game.savedMusicOn);
    GameManager::setSoundOn(game.savedSoundOn);
    ChestPanelState::get().openedChestButtonForFirstTime = game.openedCardSceneForFirstTime;
    if (const auto chests = scripts<ChestManager>()) chests->initFromChestInfo(game.chestInfo);

    ZezoBonusController::setZezoBonusPreferences(game.zezoBonusPreferences);
    ZezoBonusController::setZezoBonusScores(game.zezoBonusScores);
    ZezoBonusController::setStandardImplementation(game.usesStandardImplementation);
    ZezoBonusController::setInterpolationPeriod(game.zezoBonusInterpolationPeriod);
    ZezoBonusController::setTimeSinceZezoBonusRefreshed(game.timeTicksSinceLastRefresh);
}

} // namespace quorrin
