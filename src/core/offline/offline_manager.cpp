/*
 * Pays for the time between a stored stamp and the present clock. Pausing and quitting set the
 * stamp; the first loaded frame and each ordinary resume lead to `HandleOfflineTime`, which pays
 * at once or keeps the earnings waiting and opens the welcome-back dialog. A routine then waits
 * for the dialog to close, takes the answer and pays. The stamp, the waiting earnings and the
 * tutorial's flag live in the run state, while `handleOfflineTimeNotPossible` keeps a second
 * handling from starting during the first.
 */
#include "core/offline/offline_manager.hpp"

#include "city/happiness/happiness_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/offline/welcome_back_answer.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/strings.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// An absence up to this long pays nothing.
constexpr int unpaidSeconds = 120;
// Lies below `unpaidSeconds`, so unless the preference sets a longer time, every paid absence with
// earnings above zero opens the dialog.
constexpr int defaultSecondsForDialog = 5;
constexpr int idleCashTutorialStage = 8;
constexpr double allTimeIdleCashFactor = 5;

struct OfflineState {
    Ticks oldDateTime = 0;
    double calculatedOfflineEarnings = 0;
    bool welcomeBackSceneIsAboutToStart = false;
};

OfflineState& state() {
    return runState<OfflineState>();
}

double secondsAway() {
    return secondsBetween(state().oldDateTime, Time::clock());
}

double totalBoostFactor() {
    return scripts<IdleManager>()->getTotalBoostsFactor(true);
}

double permanentFactor() {
    return ShopItemsManager::getAllTimeIdleCashBoost() ? allTimeIdleCashFactor : 1;
}

// A skill factor of 1.5 makes the video pay 3 times the amount.
double videoFactor() {
    return 2 * SkillTreeManager::Instance().getSkillFactor(SkillItemType::WelcomeBackBonus);
}

void payAndSave(double amount) {
    scripts<GameManager>()->addCashMoney(amount);
    scripts<SaveLoadManager>()->Save();
}

// The waiting amount is set to zero before the save inside `payAndSave`, so it can't be paid
// again. It already holds the permanent factor; the boost is read at the moment of payment. With
// 1000 waiting, factor 2 and boost 3, 6000 is paid.
void payWaitingEarnings(double factor) {
    const double amount = std::exchange(state().calculatedOfflineEarnings, 0);
    const double boost = totalBoostFactor();
    OrvelLogger::Info(fmt::format("WelcomeBack bonus received. Offline Earnings: {}* factor {}*total boost factor{}",
                                  formatNumber(amount), formatNumber(factor), formatNumber(boost)));
    payAndSave(amount * factor * boost);
}

/// What the open scene earns in a second with nobody watching.
IdleNumber offlineRateOfOpenScene() {
    const double happiness = scripts<HappinessController>()->getHappinessFactor();
    for (ProductionSceneData scene : scripts<ProductionContinentManager>()->getAllProductionScenesForContinent())
        if (contains(scene.sceneName, GameManager::getActiveSceneId()))
            return ProductionContinentManager::calculateIdleCashValueToAdd(scene.productionType, happiness);
    OrvelLogger::Error("No sceneId found in OfflineManager.handleDialog!");
    return 0;
}

// A machine that wakes and goes back to sleep with nobody there must not lose the rest of the night. The dialog and
// its offer stay as they are.
void payForPauseUnderDialog(bool paused) {
    // Going to sleep just moves the stamp; the resume that follows counts from it.
    if (paused) return OfflineManager::setOldDateTime(Time::clock());
    const int away = roundHalfToEven(secondsAway());
    // The rounded time must exceed the limit: 120 seconds pay nothing, 121 are paid in full,
    // without taking off the first 120.
    if (away <= unpaidSeconds) return;
    scripts<ProductionContinentManager>()->reloadAllScenesForContinent();
    const double baseAmount = offlineRateOfOpenScene() * away;
    scripts<GameManager>()->setCurrentlyEarnedCash(baseAmount);
    // Paid at once with no answer factor; the earnings that wait for the dialog are left alone.
    payAndSave(baseAmount * permanentFactor() * totalBoostFactor());
}

} // namespace

// The flag is raised before the payment itself runs, which waits for the scene to load.
// `endHandling` or the player's answer lowers it again.
void OfflineManager::onStart() {
    if (TutorialController::getTutorialStageForProdScene() >= idleCashTutorialStage)
        setWelcomeBackSceneIsAboutToStart(roundHalfToEven(secondsAway()) > unpaidSeconds);
}

void OfflineManager::onFrame() {
    // The first payment needs the loaded save and a settled ledger, so this is tried each frame
    // until both are ready, and then runs once.
    if (!waitForSceneLoaded || !SaveLoadManager::SceneLoaded() || ProductionContinentManager::sceneJustLoaded()) return;
    waitForSceneLoaded = false;
    HandleOfflineTime();
}

void OfflineManager::onPause(bool paused) {
    OrvelLogger::Info(paused ? "OfflineManager: paused" : "OfflineManager: resumed");
    // Just after a restore the scene that is open is no longer the player's game. A scene that is being left counts
    // as closed, and is paid for the pause at its next visit.
    if (handleOfflineTimeNotPossible || SaveLoadManager::isSavingStopped() || Scenes::isChangingBaseScene()) {
        OrvelLogger::Info("_handleOfflineTimeNotPossible - bye!");
        // Before the first payment the stamp must stay as it is: moving it here would lose the
        // time the scene was closed.
        if (!waitForSceneLoaded && !SaveLoadManager::isSavingStopped()) payForPauseUnderDialog(paused);
    } else if (paused) {
        stampAndSave();
        OrvelLogger::Info("All Jsons have been saved from OfflineManager!");
    } else {
        // The rate is worked out afresh on each ordinary resume, from reloaded scenes, and
        // `HandleOfflineTime` multiplies it by the seconds away.
        scripts<ProductionContinentManager>()->reloadAllScenesForContinent();
        idleCashCalculated = offlineRateOfOpenScene();
        HandleOfflineTime();
    }
}

void OfflineManager::onQuit() {
    // The dialog is still closing, and its diamonds have been taken.
    if (calculatedOfflineEarnings() > 0)
        if (const auto factor = WelcomeBackAnswer::take(videoFactor())) payWaitingEarnings(*factor);
    stampAndSave();
}

void OfflineManager::stampAndSave() {
    setOldDateTime(Time::clock());
    scripts<SaveLoadManager>()->SaveAllJsons();
}

void OfflineManager::HandleOfflineTime() {
    // Stays set until `endHandling`, which for the dialog means until it has closed and its answer
    // is dealt with.
    handleOfflineTimeNotPossible = true;
    // The last dialog was never answered: the game was quit, or something closed every panel.
    if (calculatedOfflineEarnings() > 0) payWaitingEarnings(1);

    // If the clock was set back, the stamp would lie in the future. Taking the earlier of the two
    // makes the absence 0 instead of negative.
    setOldDateTime(std::min(oldDateTime(), Time::clock()));
    const int away = roundHalfToEven(secondsAway());
    // Before the first ordinary resume no rate is known, and the ledger gives the whole amount for
    // the active scene instead.
    const double baseAmount = idleCashCalculated
                                  ? *idleCashCalculated * away
                                  : scripts<ProductionContinentManager>()->getIdleCashValueForActiveScene();
    scripts<GameManager>()->setCurrentlyEarnedCash(baseAmount);

    if (away > unpaidSeconds) {
        const double earnings = baseAmount * permanentFactor();
        if (baseAmount > 0 && away > Preferences::getInt("WelcomeBackMinTimeToShowDialog", defaultSecondsForDialog)) {
            // Kept without the boost, which `payWaitingEarnings` multiplies in later. The return
            // below skips `endHandling`, as the closing routine calls it.
            setCalculatedOfflineEarnings(earnings);
            openWelcomeBackDialog(baseAmount);
            return;
        }
        OrvelLogger::Info(
            fmt::format("WelcomeBack bonus for {} elapsed seconds added with factor 1. Offline Earnings: {}", away,
                        formatNumber(earnings)));
        // The ledger's file still holds what is paid here.
        const Files::Together together;
        // Both saves must stay in this block, while `together` lives, since the cash and the
        // ledger have to agree on what was paid.
        payAndSave(earnings);
        scripts<ProductionContinentManager>()->SaveContinentToJSON();
    }
    endHandling();
}

void OfflineManager::openWelcomeBackDialog(double baseAmount) {
    const double boosted = baseAmount * totalBoostFactor();
    const std::string timeLabel = CalculateWelcomeBackTimeLabel(secondsAway());
    const std::string awayText = " " + ScriptTexts::Localize("OfflineText") + " " + timeLabel;
    Preferences::setString("WelcomeBack:OfflineTime", timeLabel);
    Preferences::setString("WelcomeBack:Earnings", IdleNumber(boosted).ToString());
    Preferences::setString("WelcomeBack:EarningsX2", IdleNumber(boosted * videoFactor()).ToString());
    Preferences::setString("WelcomeBack:EarningsX5", IdleNumber(boosted * WelcomeBackAnswer::diamondFactor).ToString());
    Preferences::setString("WelcomeBackRemaingBoostText", awayText);
    // Clears an answer left from an earlier dialog, which the closing routine would otherwise take
    // for this one's.
    WelcomeBackAnswer::forget();
    OrvelLogger::Info(fmt::format("Calling WelcomeBack Scene with {} seconds to honor. remainingBoostText={}",
                                  roundHalfToEven(secondsAway()), awayText));

    scripts<SceneChangeManager>()->UnloadAllAditiveScenesAndLoadNewAdditive(WelcomeBackAnswer::dialogScene);
    startRoutine(HandleWelcomeBackSceneClosing(WelcomeBackAnswer::dialogScene));
}

Routine OfflineManager::HandleWelcomeBackSceneClosing(std::string sceneName) {
    // Loading may take some frames. Without this first wait the second loop could end at once, and
    // the answer would be looked for before the player gave it.
    while (!Scenes::isLoaded(sceneName))
        co_await nextFrame();
    while (Scenes::isLoaded(sceneName))
        co_await nextFrame();

    if (const auto factor = WelcomeBackAnswer::take(videoFactor()))
        payWaitingEarnings(*factor);
    else
        OrvelLogger::Error("Missing answer from WelcomeBack Scene");
    endHandling();
}

void OfflineManager::endHandling() {
    handleOfflineTimeNotPossible = false;
    setWelcomeBackSceneIsAboutToStart(false);
}

// A unit appears as soon as the total reaches it, so zeros in between are kept: 65 seconds give
// "01m 05s", and 86405 give "1d 00h 00m 05s".
std::string OfflineManager::CalculateWelcomeBackTimeLabel(double secondsAway) {
    if (roundHalfToEven(secondsAway) < 1) return {};
    const int total = truncateToInt(secondsAway);
    constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;
    std::string label;
    if (total >= day) label += fmt::format("{}d ", total / day);
    if (total >= hour) label += fmt::format("{:02}h ", total % day / hour);
    if (total >= minute) label += fmt::format("{:02}m ", total % hour / minute);
    return label + fmt::format("{:02}s", total % minute);
}

Ticks OfflineManager::oldDateTime() {
    return state().oldDateTime;
}

void OfflineManager::setOldDateTime(Ticks time) {
    state().oldDateTime = time;
}

double OfflineManager::calculatedOfflineEarnings() {
    return state().calculatedOfflineEarnings;
}

void OfflineManager::setCalculatedOfflineEarnings(double amount) {
    state().calculatedOfflineEarnings = amount;
}

bool OfflineManager::welcomeBackSceneIsAboutToStart() {
    return state().welcomeBackSceneIsAboutToStart;
}

void OfflineManager::setWelcomeBackSceneIsAboutToStart(bool aboutToStart) {
    state().welcomeBackSceneIsAboutToStart = aboutToStart;
}

} // namespace quorrin
