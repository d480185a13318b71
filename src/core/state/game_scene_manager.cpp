/*
 * Runs the open production scene between two copies of its record: initFromSceneInfo takes the
 * stored values over, the methods change them live, and setSceneInfos writes them back. Barrier
 * times are not counted frame by frame but worked out from stored clock ticks when asked for. What
 * scenes have in common sits in SharedSceneState behind static functions. Frames drive the
 * managers' display and the update notes, and onGui keeps the income label current.
 */
#include "core/state/game_scene_manager.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/location.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/label.hpp"
#include "production/hub/idle_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"

#include <algorithm>

namespace quorrin {
namespace {

constexpr double managerDisplaySeconds = 1;

struct SharedSceneState {
    IdleNumber moneyInTransferStation;
    bool gameStarted = false;
    bool initializingProductionWorker = false;
    bool showManagerEffectTime = true;
};

SharedSceneState& shared() {
    return runState<SharedSceneState>();
}

/// A capital letter and a number.
bool looksLikeSceneId(std::string_view text) {
    // "B12" passes, while "B", "b2" and "B2x" fail. The size test comes first because the next
    // ones read text[0].
    return text.size() >= 2 && text[0] >= 'A' && text[0] <= 'Z' &&
           text.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

double secondsSince(Ticks time) {
    return secondsBetween(time, Time::clock());
}

Handle<Label> labelOf(Handle<Object> object) {
    return object ? object->getInChildren<Label>() : nullptr;
}

} // namespace

std::string GameSceneManager::GetSceneId() {
    // The presence of this script tells a production scene from other places.
    return scripts<GameSceneManager>() ? getSceneIdFromSceneName(Scenes::baseName()) : GameManager::getActiveSceneId();
}

std::string GameSceneManager::getSceneIdFromSceneName(const std::string& name) {
    // Only the part after the last underscore is tested. "Choclate_City" has the tail "City",
    // whose letters fail the digit test, so the whole name goes on to isCityName.
    if (const size_t underscore = name.rfind('_'); underscore != std::string::npos)
        if (std::string tail = name.substr(underscore + 1); looksLikeSceneId(tail)) return tail;
    return isCityName(name) ? "City" : name;
}

void GameSceneManager::onCreate() {
    setInitializingProductionWorker(true);
}

void GameSceneManager::onStart() {
    setGameStarted(true);
    shared().showManagerEffectTime = true;
    showManagerEffectActTime = Time::now();
    // This writes blockadeNr, as initFromSceneInfo does, so whichever runs later decides the
    // number.
    if (ShopItemsManager::getBlockadeRemover()) setRemoveBlockades();
    idleCash = scripts<IdleManager>()->CalculateIdleCash();

    // A label that was wired beforehand is kept. The call of onGui below then fills the label at
    // once.
    if (!idleCashText) idleCashText = labelOf(tryFind("IdleCashText"));
    onGui();
}

void GameSceneManager::onFrame() {
    toggleManagerDisplay();
    showUpdateNotesOnce();
}

void GameSceneManager::onGui() {
    setIdleCashText();
}

void GameSceneManager::setIdleCashText() {
    if (!idleCashText) return;
    const IdleNumber rate = scripts<IdleManager>()->getIdleCashForScene();
    // shownIdleCash starts as NaN, which equals nothing, so the first rate gets written. Comparing
    // the label too makes a newly assigned one receive its text even when the rate is the same.
    if (rate.getValue() == shownIdleCash && shownIn.get() == idleCashText.get()) return;
    shownIdleCash = rate.getValue();
    shownIn = idleCashText;
    idleCashText->setText(rate.ToString() + "/s");
}

void GameSceneManager::toggleManagerDisplay() {
    if (Time::now() <= showManagerEffectActTime + managerDisplaySeconds) return;
    // The next second counts from now and not from when the flip was due, so a frame of five
    // seconds causes one flip and not five.
    showManagerEffectActTime = Time::now();
    shared().showManagerEffectTime = !shared().showManagerEffectTime;
}

void GameSceneManager::showUpdateNotesOnce() {
    if (Scenes::count() != 1 || Scenes::isChangingBaseScene()) return;
    // The notes wait until the welcome-back window has been marked as closed. Storing "UpdateLog"
    // below ends the check for later frames and later runs.
    if (Preferences::hasKey("UpdateLog") || Preferences::getInt("WelcomeBackClosed") != 1) return;
    scripts<SceneChangeManager>()->LoadSceneAdditive("UpdateScene");
    Preferences::setInt("UpdateLog", 1);
}

// The record

void GameSceneManager::setSceneInfos(SceneInfo& info) const {
    // Each field copied here has its counterpart in initFromSceneInfo. A new field has to be added
    // to both, or its value is lost between scenes.
    info.SceneId = GetSceneId();
    info.PrestigeCounter = prestigeCounter;
    info.BlockadeThisIdle = blockadeThisIdle;
    info.BlockadeVideosWatched = blockadeVideosWatched;
    info.BlockadeStage = blockadeStage;
    info.BlockadeStartTimeTicks = blockadeStartTimeTicks;
    info.BlockadeVideoTimeTicks = blockadeVideoTimeTicks;
    info.BlockadeVideoWaitTimeTicks = blockadeVideoWaitTimeTicks;
    info.BlockadeNr = blockadeNr;
    info.toppings = toppings;
    info.baseLayer = baseLayer;
    info.secondCandyVariationUnlocked = secondCandyVariationUnlocked;
    info.thirdCandyVariationUnlocked = thirdCandyVariationUnlocked;
    info.fourthCandyVariationUnlocked = fourthCandyVariationUnlocked;
}

void GameSceneManager::initFromSceneInfo(const SceneInfo& info) {
    prestigeCounter = info.PrestigeCounter;
    // A pending prestige turns a stored 2 into 3. Deleting the key at once keeps the next takeover
    // from counting it again; the record itself changes only when setSceneInfos is called.
    if (Preferences::getInt("IncrementPrestige") == 1) {
        OrvelLogger::Info("Found PrestigeIncrement");
        ++prestigeCounter;
        Preferences::deleteKey("IncrementPrestige");
        Preferences::deleteKey("PrestigeSceneId");
    }
    blockadeThisIdle = info.BlockadeThisIdle;
    blockadeVideosWatched = info.BlockadeVideosWatched;
    blockadeStartTimeTicks = info.BlockadeStartTimeTicks;
    blockadeVideoTimeTicks = info.BlockadeVideoTimeTicks;
    blockadeVideoWaitTimeTicks = info.BlockadeVideoWaitTimeTicks;
    // Stages and barrier numbers start at 1, so a record that still holds 0 is raised.
    blockadeStage = std::max(info.BlockadeStage, 1);
    blockadeNr = std::max(info.BlockadeNr, 1);
    saveCandyVariation(info.toppings, info.baseLayer);
    secondCandyVariationUnlocked = info.secondCandyVariationUnlocked;
    thirdCandyVariationUnlocked = info.thirdCandyVariationUnlocked;
    fourthCandyVariationUnlocked = info.fourthCandyVariationUnlocked;
    // Set last, once all values are in place, because it allows GameManager to write the live
    // state back.
    initialised = true;
}

void GameSceneManager::saveCandyVariation(std::vector<CandyVariation::Topping> newToppings,
                                          CandyVariation::BaseLayer newBaseLayer) {
    toppings = std::move(newToppings);
    baseLayer = newBaseLayer;
}

// Barriers

float GameSceneManager::getBlockadeTime() const {
    if (blockadeStartTimeTicks == 0) return -1;
    // Each video counts as 1800 seconds: a stage begun 600 seconds ago with two videos watched
    // gives 4200.
    const double videoBonus = static_cast<double>(blockadeVideosWatched) * BlockadeVideoTimeBonus;
    return static_cast<float>(secondsSince(blockadeStartTimeTicks) + videoBonus);
}

double GameSceneManager::getBlockadeVideoWaitTime() {
    if (blockadeVideoWaitTimeTicks <= 0) return 0;
    const double elapsed = secondsSince(blockadeVideoWaitTimeTicks);
    if (elapsed < BlockadePlayVideoWaitTime) return BlockadePlayVideoWaitTime - elapsed;
    // This query also changes state: once the hour is over it clears both times, so the next video
    // counts as the first of a new pair. After 1000 seconds it would still have returned 2600.
    blockadeVideoTimeTicks = blockadeVideoWaitTimeTicks = 0;
    return 0;
}

void GameSceneManager::unblockVideoWatched() {
    ++blockadeVideosWatched;
    // Has to be worked out before blockadeVideoTimeTicks is overwritten below. A second video
    // within 3600 seconds of the one before starts the wait; after a longer gap it counts as a
    // first one.
    const bool isSecondInARow =
        blockadeVideoTimeTicks > 0 && secondsSince(blockadeVideoTimeTicks) <= BlockadePlayVideoWaitTime;
    if (isSecondInARow) blockadeVideoWaitTimeTicks = Time::clock();
    blockadeVideoTimeTicks = Time::clock();
}

void GameSceneManager::setNextBlockageStage() {
    // Restarting the clock makes getBlockadeTime count from the new stage.
    blockadeStartTimeTicks = Time::clock();
    ++blockadeStage;
}

void GameSceneManager::resetBlockadeTime() {
    blockadeVideoTimeTicks = blockadeVideoWaitTimeTicks = 0;
    // The clock starts at now and not at 0, so getBlockadeTime gives about 0 for the next barrier
    // and not -1.
    blockadeStartTimeTicks = Time::clock();
    blockadeVideosWatched = 0;
    blockadeStage = 1;
    ++blockadeNr;
    // Saving comes last so that the save can include the new barrier's values.
    scripts<SaveLoadManager>()->Save();
}

// Only stage and number go back to 1; start time and watched videos stay as they are.
void GameSceneManager::resetBlockadeNr() {
    blockadeStage = 1;
    blockadeNr = 1;
}

void GameSceneManager::setNextBlockedFloor() {
    // Kept in the preferences and not in the scene's record, so the count is the same in every
    // scene.
    Preferences::setInt("BlockedFloor", Preferences::getInt("BlockedFloor") + 1);
}

// Shared by all production scenes

IdleNumber GameSceneManager::getMoneyInTransferStation() {
    return shared().moneyInTransferStation;
}

// Replaces the stored amount; to add to it, a caller has to read it first.
void GameSceneManager::setMoneyInTransferStation(IdleNumber amount) {
    shared().moneyInTransferStation = amount;
}

bool GameSceneManager::gameStarted() {
    return shared().gameStarted;
}

void GameSceneManager::setGameStarted(bool started) {
    shared().gameStarted = started;
}

bool GameSceneManager::initializingProductionWorker() {
    return shared().initializingProductionWorker;
}

void GameSceneManager::setInitializingProductionWorker(bool initializing) {
    shared().initializingProductionWorker = initializing;
}

// Starts as true with each scene, then follows toggleManagerDisplay.
bool GameSceneManager::showManagerEffectTime() {
    return shared().showManagerEffectTime;
}

} // namespace quorrin
