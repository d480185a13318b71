/*
 * Keeps the player's cash, super candies and diamonds along with the switches, dates and counters
 * of the whole game. Diamonds, counters, sound flags and the active scene sit in one GameState
 * that the static functions reach through state(), while cash, super candies, scene records and
 * the continent's boost are members of the component. Cash and candies are kept per continent and
 * are spent through withdraw, which refuses what a balance does not cover. getSceneInfos first
 * copies the open scene's live state into its record, so its callers see current values.
 */
#include "core/state/game_manager.hpp"

#include "core/audio/audio_manager.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/state/location.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/services/audio.hpp"
#include "platform/services/log.hpp"
#include "platform/services/random.hpp"
#include "platform/text/numbers.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "progression/boosts/boost_info.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/story/quest_manager.hpp"
#include "shop_online/account/social_user.hpp"
#include "shop_online/statistics/player_data_controller.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

// 14400 seconds, handed to the boost by each call of addBoostContinent.
constexpr float continentBoostSeconds = 4 * 3600;
constexpr int tipCount = 13;

// activeSceneId and activeLocation describe the same scene and are written together in
// setActiveSceneId. Setting one alone would make payments go to the continent of another scene.
struct GameState {
    std::string activeSceneId;
    /// Of the active scene; every floor asks for it in every frame.
    Location activeLocation = locationOf("");
    int diamonds = 0;
    int dailyRewardStage = 0;
    Ticks dailyRewardDate = 0;
    // Starts at the time this state is made, not at 0 as the reward date does.
    Ticks dailyQuestDate = Time::clock();
    bool soundOn = true;
    bool musicOn = true;
    bool pauseMusic = false;
    IdleNumber receneltyEarnedCashMoney;
    IdleNumber recentlySpentDiamonds;
    int welcomeBackBoostCouner = 0;
};

GameState& state() {
    return runState<GameState>();
}

/// Null, with a log line, for the unknown location.
template <class Balances>
auto* balanceIn(Balances& balances, Location location) {
    // A location before Location1 gives a negative difference, which becomes a huge value as an
    // unsigned index. The single comparison with size() therefore catches both ends: with three
    // balances, -1 and 3 are refused and 0 to 2 pass.
    const std::size_t index = static_cast<int>(location) - static_cast<int>(Location::Location1);
    if (index >= balances.size()) Log::info("!!!!!!!!!!!!!Location is unknown");
    return index < balances.size() ? &balances[index] : nullptr;
}

/// Nothing for the unknown location.
template <class Balances>
IdleNumber amountIn(const Balances& balances, Location location) {
    // An unknown location reads as a default IdleNumber, so callers need no null check; the log
    // line of balanceIn is still written.
    const IdleNumber* balance = balanceIn(balances, location);
    return balance ? *balance : IdleNumber();
}

/// False, leaving the balance as it is, if it does not cover the amount.
bool withdraw(IdleNumber* balance, const IdleNumber& amount) {
    // The check also passes a balance slightly below the amount if both are written alike. Plain
    // subtraction would then leave a negative balance, so the next step stores 0 instead: if 9.999
    // and 10 show as the same text, paying 10 leaves 0 and not -0.001.
    if (!balance || !GameManager::isEnoughMoneyToRemove(amount, *balance)) return false;
    *balance = *balance >= amount ? *balance - amount : 0;
    return true;
}

} // namespace

// The boost exists from the start because the boost methods use it without a null check.
GameManager::GameManager() : boostInfo(std::make_shared<BoostInfo>(X2BoostName)) {}

// Without an AudioManager both handles stay empty, and onFrame then skips them.
void GameManager::onStart() {
    if (const auto audio = AudioManager::instance()) {
        sound = audio->firstSound();
        music = audio->firstMusic();
    }
    SocialUser::Instance(); // The first call of a run begins the sign-in.
    if (!SocialUser::HasInfos()) OrvelLogger::Fine("SocialUser info not available yet!");
}

// The switches are static flags and the audio sources belong to this component, so a changed
// switch takes effect when the next frame copies it to the source.
void GameManager::onFrame() {
    if (sound) sound->setMuted(!state().soundOn);
    if (music) music->setMuted(state().pauseMusic || !state().musicOn);
}

// Cash

bool GameManager::isEnoughMoneyToRemove(const IdleNumber& needed, const IdleNumber& available) {
    // The texts are written only when the numbers fail the comparison, which spares amounts that
    // are plainly covered the work.
    return available >= needed || available.ToString() == needed.ToString();
}

IdleNumber GameManager::getCashMoney(Location location) const {
    return amountIn(cash, location);
}

// Puts the amount in place without reporting it as earned, as addCashMoney would. An unknown
// location changes nothing but leaves a log line.
void GameManager::setCashMoney(Location location, IdleNumber amount) {
    if (IdleNumber* balance = balanceIn(cash, location)) *balance = amount;
}

// Income has to come through here to reach the player data as well as the balance.
void GameManager::earnCash(IdleNumber amount, Location location) {
    *balanceIn(cash, location) += amount;
    PlayerDataController::addCashEarnedToPlayerData(amount);
}

void GameManager::addCashMoney(IdleNumber amount) {
    earnCash(amount, getCurrentLocation());
}

// Pays Location2 whichever scene is open.
void GameManager::addCashMoneyForIceContinent(IdleNumber amount) {
    earnCash(amount, Location::Location2);
}

void GameManager::removeCashMoney(IdleNumber amount) {
    removeCashMoneyInLocation(amount, getCurrentLocation());
}

// A refusal leaves the balance unchanged and writes an error, but the caller is not told. Code
// that hands something over in return has to ask hasEnoughCashMoneyInLocationToRemove first.
void GameManager::removeCashMoneyInLocation(IdleNumber amount, Location location) {
    if (withdraw(balanceIn(cash, location), amount)) return;
    Log::error(fmt::format("Not enough money ({}) for removeCashMoney({})", getCashMoney(location).ToString(),
                           amount.ToString()));
}

bool GameManager::hasEnoughCashMoneyToRemove(IdleNumber needed) const {
    return hasEnoughCashMoneyInLocationToRemove(needed, getCurrentLocation());
}

bool GameManager::hasEnoughCashMoneyInLocationToRemove(IdleNumber needed, Location location) const {
    // An unknown location is treated as a balance of 0, so an amount of 0 passes and one of 5 does
    // not.
    const IdleNumber* balance = balanceIn(cash, location);
    // Asking the stored balance itself lets it keep its text for the next of the many questions in a frame.
    return balance ? isEnoughMoneyToRemove(needed, *balance) : isEnoughMoneyToRemove(needed, 0);
}

// Super candies

IdleNumber GameManager::getSuperCandy(Location location) const {
    return amountIn(superCandies, location);
}

void GameManager::setSuperCandies(Location location, IdleNumber amount) {
    if (IdleNumber* balance = balanceIn(superCandies, location)) *balance = amount;
}

// Unlike earned cash, candies are not reported to PlayerDataController here.
void GameManager::addSuperCandies(IdleNumber amount) {
    *balanceIn(superCandies, getCurrentLocation()) += amount;
}

void GameManager::addSuperCandiesForIceContinent(IdleNumber amount) {
    *balanceIn(superCandies, Location::Location2) += amount;
}

void GameManager::removeSuperCandies(IdleNumber amount) {
    removeSuperCandyInLocation(amount, getCurrentLocation());
}

// As with cash, a refusal shows only in the log, so callers have to check the balance beforehand.
void GameManager::removeSuperCandyInLocation(IdleNumber amount, Location location) {
    if (withdraw(balanceIn(superCandies, location), amount)) return;
    Log::error(fmt::format("Not enough super candy ({}) for removeSuperCandy({})", getSuperCandy(location).ToString(),
                           amount.ToString()));
}

bool GameManager::hasEnoughSuperCandies(IdleNumber needed) const {
    return isEnoughMoneyToRemove(needed, getAmountOfSuperCandies());
}

// Diamonds

int GameManager::getDiamonds() {
    return state().diamonds;
}

void GameManager::setDiamonds(IdleNumber amount) {
    // 2.5 becomes 2 and 3.5 becomes 4.
    state().diamonds = roundHalfToEven(amount);
}

void GameManager::addDiamonds(int amount, TaskForEarningDiamonds reason) {
    // The sum is formed as a double, which keeps the addition itself from overflowing an int.
    setDiamonds(static_cast<double>(getDiamonds()) + amount);
    PlayerDataController::addEarnedDiamondsForTracking({reason, amount});
}

bool GameManager::HasEnoughDiamondsToRemove(IdleNumber amount) {
    // The second test agrees with the rounding in removeDiamonds. With 10 diamonds, 10.5 rounds to
    // 10 and is enough; with 11 diamonds, 11.5 rounds to 12 and is not.
    return amount <= getDiamonds() || roundHalfToEven(amount) == getDiamonds();
}

void GameManager::removeDiamonds(IdleNumber amount, ShopItemsForDiamonds item) {
    const int price = roundHalfToEven(amount);
    if (getDiamonds() < price) {
        OrvelLogger::Error(fmt::format("Not enough diamonds ({}) for removeDiamonds({})", getDiamonds(), price));
        return;
    }
    // The balance loses the rounded price, while the quest counter and the purchase tracking
    // receive the amount as it was passed in.
    state().diamonds -= price;
    if (DailyQuestManager::randomQuestRequiresDiamondsSpent()) state().recentlySpentDiamonds += amount;
    PlayerDataController::trackShopDiamondsPurchase({item, amount, PlayerDataController::getTotalPlayTime()});
}

// Scenes

const std::string& GameManager::getActiveSceneId() {
    return state().activeSceneId;
}

void GameManager::setActiveSceneId(std::string sceneId) {
    // The location is worked out before the id is moved away; in the other order locationOf would
    // read a moved-from string.
    state().activeLocation = locationOf(sceneId);
    state().activeSceneId = std::move(sceneId);
}

Location GameManager::getCurrentLocation() {
    return state().activeLocation;
}

// "B2" gives "Scene_B2". The two cities named here keep their own names, and another city name
// gives an empty string.
std::string GameManager::getSceneNameFromSceneId(const std::string& sceneId) {
    if (!isCityName(sceneId)) return "Scene_" + sceneId;
    return sceneId == "Choclate_City" || sceneId == "Icecream_City" ? sceneId : "";
}

// A new record holds defaults apart from its id. The returned pointer shares the record with the
// list, so a change made through it shows there too.
std::shared_ptr<SceneInfo> GameManager::getSceneInfo(std::string_view sceneId, bool createIfNotAvailable) {
    for (const auto& info : sceneInfos)
        if (info->SceneId == sceneId) return info;
    if (!createIfNotAvailable) return nullptr;
    sceneInfos.push_back(std::make_shared<SceneInfo>());
    sceneInfos.back()->SceneId = sceneId;
    return sceneInfos.back();
}

void GameManager::updateCurrentSceneInfo(std::shared_ptr<SceneInfo> info) {
    const auto hub = scripts<IdleManager>();
    // Before the scene manager has taken over its record it holds only defaults, and copying those
    // would overwrite stored progress.
    if (!hub || !scripts<GameSceneManager>()->isInitialised()) return;
    // Without a given record the open scene's own is used, and made if missing, so this call can
    // lengthen sceneInfos.
    if (!info) info = getSceneInfo(GameSceneManager::GetSceneId(), true);
    hub->setSceneInfos(*info);
}

const GameManager::SceneInfos& GameManager::getSceneInfos() {
    updateCurrentSceneInfo();
    return sceneInfos;
}

// A scene counts as unlocked when it has a record, whatever that record says.
std::vector<std::string> GameManager::getAllScenesCurrentlyUnlocked() {
    std::vector<std::string> ids;
    for (const auto& info : getSceneInfos())
        ids.push_back(info->SceneId);
    return ids;
}

void GameManager::createNewProductionsSceneData(const std::string& sceneName) {
    scripts<ProductionContinentManager>()->createNewProductionSceneData(sceneName);
}

bool GameManager::hasEnoughResidentPlacesToUnlock(int places) const {
    return places < scripts<ProductionContinentManager>()->getAmountOfFreeResidentPlaces();
}

// Dates and quest counters

int GameManager::getDailyRewardStage() {
    return state().dailyRewardStage;
}

void GameManager::setDailyRewardStage(int stage) {
    state().dailyRewardStage = stage;
}

Ticks GameManager::getDailyRewardDate() {
    return state().dailyRewardDate;
}

void GameManager::setDailyRewardDate(Ticks date) {
    state().dailyRewardDate = date;
}

Ticks GameManager::getDailyQuestDate() {
    return state().dailyQuestDate;
}

void GameManager::setDailyQuestDate(Ticks date) {
    state().dailyQuestDate = date;
}

IdleNumber GameManager::getRecentlyEarnedCash() {
    return state().receneltyEarnedCashMoney;
}

void GameManager::setRecentlyEarnedCash(IdleNumber amount) {
    state().receneltyEarnedCashMoney = amount;
}

// While the story asks for cash, calls with 100 and then 50 add up to 150. A call under another
// task, or without a QuestManager, drops the sum to 0, so a later cash task starts afresh.
void GameManager::setCurrentlyEarnedCash(IdleNumber amount) {
    const auto quests = scripts<QuestManager>();
    const bool isCounted = quests && quests->getActiveQuestTask() == TaskType::EARN_CASH;
    setRecentlyEarnedCash(isCounted ? getRecentlyEarnedCash() + amount : 0);
}

IdleNumber GameManager::getRecentlySpentDiamonds() {
    return state().recentlySpentDiamonds;
}

void GameManager::setRecentlySpentDiamonds(IdleNumber amount) {
    state().recentlySpentDiamonds = amount;
}

int GameManager::getWelcomeBackBoostCounter() {
    return state().welcomeBackBoostCouner;
}

void GameManager::setWelcomeBackBoostCounter(int count) {
    state().welcomeBackBoostCouner = count;
}

// From 0, calls with 2 and then 3 give 5, and a following 0 or -1 gives 0.
void GameManager::setOrAddWelcomeBackBoostCounter(int count) {
    setWelcomeBackBoostCounter(count > 0 ? getWelcomeBackBoostCounter() + count : 0);
}

// The continent's boost

void GameManager::addBoostContinent() {
    boostInfo->addBoostDurationAndStartBoost(continentBoostSeconds);
}

double GameManager::getRemainingBoostTimeForContinentInSeconds() {
    return boostInfo->getRemainingBoostTimeForCityInSeconds();
}

std::string GameManager::getRemainingBoostContinentString() {
    return boostInfo->ToString();
}

// Null is replaced by a new boost, which keeps the pointer valid for the methods above.
void GameManager::setBoostInfo(std::shared_ptr<BoostInfo> info) {
    boostInfo = info ? std::move(info) : std::make_shared<BoostInfo>(X2BoostName);
}

// Sound and tips

bool GameManager::isSoundOn() {
    return state().soundOn;
}

void GameManager::setSoundOn(bool on) {
    state().soundOn = on;
}

bool GameManager::isMusicOn() {
    return state().musicOn;
}

void GameManager::setMusicOn(bool on) {
    state().musicOn = on;
}

bool GameManager::isMusicPaused() {
    return state().pauseMusic;
}

void GameManager::PauseMusic() {
    state().pauseMusic = true;
}

// Clears the pause only: if the player has switched music off, it stays muted.
void GameManager::ResumeMusic() {
    state().pauseMusic = false;
}

// The text key is "Tipp" with the drawn number, such as "Tipp4". tipCount bounds the draw, so it
// has to change together with the number of tip texts.
std::string GameManager::getRandomTip() {
    return ScriptTexts::Localize(fmt::format("Tipp{}", Random::range(0, tipCount)));
}

} // namespace quorrin
