/*
 * Pays super candies for the time a city's machine ran unwatched. The absence starts at the moment
 * in oldDateTime and is measured once the city has loaded, or when a pause ends. Its worth goes
 * straight to the balance or becomes an offer in the welcome-back dialog, whose closing leads
 * through payAnswer to payOffered. An open offer lives both in calculatedOfflineEarnings and in a
 * preference; payOffered clears both, so the same candies are not paid again.
 */
#include "city/offline/city_offline_manager.hpp"

#include "city/state/city_manager.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/offline/offline_manager.hpp"
#include "core/offline/welcome_back_answer.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"

#include <cstdlib>
#include <fmt/core.h>

namespace quorrin {

namespace {

// Seconds, compared after rounding: 119.4 becomes 119 and pays nothing, 119.5 becomes 120 and is
// paid.
constexpr int shortestPaidAbsence = 120;
constexpr int welcomeBackTimeToShowDialogInSec = 5;
/// While nobody watches, the machine is this many times slower.
constexpr int offlineSlowdown = 5;

// Kept through runState and not in the component, so that CityManager can set it while loading,
// without a CityOfflineManager at hand.
struct CityLeftAt {
    Ticks moment = 0;
};

// With a skill factor of 1.5 the video pays 4.5 times the offer.
double videoFactor() {
    return 3 * SkillTreeManager::Instance().getSkillFactor(SkillItemType::WelcomeBackBonus);
}

/// Opening the dialog saves the city with the present time. Until it is paid, the offer is therefore noted under
/// this preference, where it outlasts a kill or a journey.
std::string unpaidOfferKey() {
    return "UnpaidOfflineCandies:" + Scenes::baseName();
}

} // namespace

Ticks& CityOfflineManager::oldDateTime() {
    return runState<CityLeftAt>().moment;
}

void CityOfflineManager::onFrame() {
    // The flag stays up until the buildings are loaded and the city tutorial has begun; onPause
    // measures nothing before that.
    if (!waitFoSceneLoaded || !CityManager::CitySceneLoaded() || TutorialController::getTutorialStageForCity() <= 0)
        return;
    waitFoSceneLoaded = false;
    // Text that holds no number reads as 0 and is passed over. A noted offer is paid at factor 1,
    // since its dialog is gone.
    if (const double unpaid = std::strtod(Preferences::getString(unpaidOfferKey()).c_str(), nullptr); unpaid > 0) {
        calculatedOfflineEarnings = unpaid;
        payOffered(1);
    }
    HandleOfflineTime();
}

void CityOfflineManager::onPause(bool paused) {
    OrvelLogger::Info(fmt::format("CityOfflineManager paused: {}", paused));
    // While paused only the moment is kept; the pay is worked out on return.
    if (waitFoSceneLoaded || SaveLoadManager::isSavingStopped() || Scenes::isChangingBaseScene())
        OrvelLogger::Info("_handleOfflineTimeNotPossible - bye!");
    else if (paused)
        oldDateTime() = Time::clock();
    else
        HandleOfflineTime();
}

void CityOfflineManager::onQuit() {
    // An answer already given still counts here; without one the offer is paid once over.
    if (calculatedOfflineEarnings > 0) payOffered(WelcomeBackAnswer::take(videoFactor()).value_or(1));
}

// The machine's rate includes a running city boost, which may have ended since the rate was last worked out.
IdleNumber CityOfflineManager::calculateOfflineEarnings(int seconds) const {
    const Handle<SCMElementManager> machine = scripts<SCMElementManager>();
    machine->calcAndSetSCMProduction();
    // A rate of 10 a second over 600 seconds gives 10 * 600 / 5 = 1200.
    return machine->getIdleSuperCandyProduction() * seconds / offlineSlowdown;
}

void CityOfflineManager::HandleOfflineTime() {
    if (oldDateTime() == 0) return;
    const double secondsAway = secondsBetween(oldDateTime(), Time::clock());
    const int wholeSeconds = roundHalfToEven(secondsAway);
    if (wholeSeconds < shortestPaidAbsence) return;

    const IdleNumber amount = calculateOfflineEarnings(wholeSeconds);
    const int shortestForDialog =
        Preferences::getInt("WelcomeBackMinTimeToShowDialog", welcomeBackTimeToShowDialogInSec);
    if (wholeSeconds > shortestForDialog && amount > 0) {
        offerInDialog(amount, secondsAway);
    } else {
        OrvelLogger::Info(
            fmt::format("WelcomeBack bonus for {} elapsed seconds added with factor 1. Offline Earnings: {}",
                        wholeSeconds, amount.ToString()));
        scripts<GameManager>()->addSuperCandies(amount);
    }
    OrvelLogger::Info(
        fmt::format("{} has been collected when you were offline! OfflineTime: {}", amount.ToString(), wholeSeconds));
}

// What an earlier dialog left unanswered is offered along with it.
void CityOfflineManager::offerInDialog(double amount, double secondsAway) {
    // With 1000 still unanswered and 500 new, the dialog offers 1500 for both absences together.
    calculatedOfflineEarnings += amount;
    offeredSeconds += secondsAway;

    const std::string time = OfflineManager::CalculateWelcomeBackTimeLabel(offeredSeconds) + " ";
    const std::string sentence = " " + ScriptTexts::Localize("OfflineText") + " " + time;
    const auto offerTimes = [&](double factor) { return IdleNumber(calculatedOfflineEarnings * factor).ToString(); };
    Preferences::setString("WelcomeBack:OfflineTime", time);
    Preferences::setString("WelcomeBack:Earnings", offerTimes(1));
    Preferences::setString("WelcomeBack:EarningsX2", offerTimes(videoFactor()));
    Preferences::setString("WelcomeBack:EarningsX5", offerTimes(WelcomeBackAnswer::diamondFactor));
    Preferences::setString("SceneName", "City");
    Preferences::setString("WelcomeBackRemaingBoostText", sentence);
    OrvelLogger::Info(fmt::format("Calling WelcomeBack Scene with {} seconds to honor. remainingBoostText={}",
                                  roundHalfToEven(secondsAway), sentence));

    Preferences::setString(unpaidOfferKey(), fmt::format("{}", calculatedOfflineEarnings));
    {
        // The note and the city's new saved moment belong together: the note alone would let this
        // absence be paid twice, the moment alone would lose the offer.
        const Files::Together together;
        Preferences::save();
        scripts<CityManager>()->saveCityToJson();
    }

    // An answer to an earlier offer must not be taken for this one.
    WelcomeBackAnswer::forget();
    // A dialog still on its way shows the new offer when it opens. Asking for it again would close it as it came.
    if (waitingForAnswer.isRunning() && !Scenes::isLoaded(WelcomeBackAnswer::dialogScene)) return;
    // The earlier routine would take the unloading of its dialog for an answer and pay as well.
    waitingForAnswer.stop();
    waitingForAnswer = startRoutine(awaitAnswer());
}

Routine CityOfflineManager::awaitAnswer() {
    const Handle<Scene> outdated = Scenes::named(WelcomeBackAnswer::dialogScene);
    scripts<SceneChangeManager>()->UnloadAllAditiveScenesAndLoadNewAdditive(WelcomeBackAnswer::dialogScene);
    // The old dialog has to be gone first, or its unloading would end the second loop before the
    // new one was answered.
    while (outdated || !Scenes::isLoaded(WelcomeBackAnswer::dialogScene))
        co_await nextFrame();
    while (Scenes::isLoaded(WelcomeBackAnswer::dialogScene))
        co_await nextFrame();
    payAnswer();
}

void CityOfflineManager::payAnswer() {
    // Without an answer, the amount and its note both stay, to be paid at quitting, at the next
    // start or with the next offer.
    if (const auto factor = WelcomeBackAnswer::take(videoFactor()))
        payOffered(*factor);
    else
        OrvelLogger::Error("Missing answer from WelcomeBack Scene");
}

void CityOfflineManager::payOffered(double factor) {
    // Emptied before the payment, so that a later onQuit finds nothing left to pay.
    const IdleNumber amount = std::exchange(calculatedOfflineEarnings, 0);
    offeredSeconds = 0;
    OrvelLogger::Info(fmt::format("WelcomeBack bonus received. Offline Earnings: {}* factor {}", amount.ToString(),
                                  formatNumber(factor)));
    scripts<GameManager>()->addSuperCandies(amount * factor);
    Preferences::deleteKey(unpaidOfferKey());
    const Files::Together together;
    scripts<SaveLoadManager>()->Save(true);
    Preferences::save();
}

} // namespace quorrin
