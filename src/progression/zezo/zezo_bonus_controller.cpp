/*
 * Decides when Zezo appears in a production scene, which offer he brings and how long he stays.
 * Each frame moves the production boosts and then the offer: once the wait is over, an offer is
 * chosen once, shown, and counted down until it is taken, declined or missed. resetTimer ends each
 * round and stores the time, so the wait carries over to the next start. The ranking supplies the
 * length of the wait and, unless it is set to the local rule, the draw for the next offer; it is
 * refreshed from the server when it is too old.
 */
#include "progression/zezo/zezo_bonus_controller.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/services/http.hpp"
#include "platform/services/random.hpp"
#include "platform/storage/json.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/settings.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"
#include "shop_online/sessions/player_sessions_controller.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "shop_online/web/form_base.hpp"

#include <cmath>
#include <cstdlib>
#include <fmt/core.h>

namespace quorrin {
namespace {

/// The tutorial stage that introduces Zezo. He waits there for as long as it takes.
constexpr int introductionStage = 15;

// Seconds.
constexpr float sceneTimeBeforeFirstOffer = 60;
// How long an offer stays after the introduction stage.
constexpr float appearanceTime = 20;
// Shared by the train, ship and floor boosts.
constexpr float bonusDuration = 60;
// A day, after which the ranking is requested again.
constexpr double rankingLifetime = 86'400;
// Three hours, after which a new wait is drawn.
constexpr double waitLifetime = 10'800;
// In seconds, while the ranking keeps its wait in milliseconds.
constexpr int shortestWait = 40, longestWait = 100;

std::string createJSONString() {
    // dump() adds the quotation marks and escapes the text, which is why the two placeholders for
    // it stand without quotes in the template. The doubled braces there come out as single ones.
    const auto quoted = [](const std::string& text) { return Json(text).dump(); };
    return fmt::format(
        R"({{"UserId": "4","CountryCode":{},"OrganicUser":{},"DiamondsSpent":"{}",)"
        R"("TotalSessions":"{}","AverageReactionTime":"{}"}})",
        quoted(PlayerSessionsController::getCountryCode()), quoted(PlayerDataController::getOrganicValue()),
        formatNumber(PlayerDataController::getTotalDiamondsSpent()), PlayerSessionsController::getTotalSessions(),
        formatNumber(PlayerDataController::getTotalZezoAdsOffered()));
}

double capacityOf(IdleBase& element) {
    return element.getIdleValue(IdleTypeIds::CAPACITY, element.getIdleLevel());
}

} // namespace

void ZezoBonusController::onStart() {
    if (!Preferences::hasKey("LastButtonClick")) Preferences::setString("LastButtonClick", "0");
    // Kept as text and read back as a 64-bit number; an int preference could be too small for a
    // clock value.
    lastButtonClick = std::strtoll(Preferences::getString("LastButtonClick").c_str(), nullptr, 10);

    zezoGO = find("ZezoOffer");
    loadingBar = zezoGO->child("LoadingBar");
    appearanceLoadingBar = zezoGO->child<Image>("AppearanceLoadingBar");
    zezoBonusImage = zezoGO->child<Image>("ZezoBonusImage");
    amountText = zezoGO->child<Label>("AmountText");
}

void ZezoBonusController::onFrame() {
    // exchange returns the old value, so the check runs on the first frame only.
    if (!std::exchange(rankingWasChecked, true)) checkIfUpdateOnZezoBonusIsNeeded();
    // Comes before the offer and outside its conditions, so a running boost ends on time even
    // while Zezo is away.
    runProductionBoosts();
    runOffer();
}

void ZezoBonusController::runOffer() {
    const int stage = TutorialController::getTutorialStageForProdScene();
    if (stage < introductionStage) return;

    // At the introduction stage there is no minute's delay and no countdown; after it, both apply.
    const bool isTimed = stage > introductionStage;
    if (isTimed) sceneTime += Time::delta();
    // Two waits must both be over: the time in this scene and the time since the last offer.
    // sceneTime is not cleared by resetTimer, so after the first offer only the second wait
    // counts.
    const bool isDue = (!isTimed || sceneTime >= sceneTimeBeforeFirstOffer) && IsButtonReady();
    zezoGO->setActive(isDue);
    if (!isDue) return;

    // The choice is made once per appearance; without the flag the offer would change every frame.
    if (!std::exchange(bonusIsChosen, true)) setNewZezoBonus();
    loadingBar->setActive(isTimed);
    if (isTimed) runCountdown();
}

void ZezoBonusController::runCountdown() {
    appearanceTimer += Time::delta();
    // The bar runs from full to empty: after 5 of 20 seconds it stands at 0.75.
    appearanceLoadingBar->setFillAmount((appearanceTime - appearanceTimer) / appearanceTime);
    if (appearanceTimer <= appearanceTime) return;
    // Records a missed offer with the full 20 seconds as its reaction time. If the panel was
    // opened, ZezoBonus makes the record, and a second one here would count the offer twice.
    if (!zezoBonusOpened) recordOffer(Preferences::getString("Bonus"), appearanceTime, false);
    resetTimer();
}

void ZezoBonusController::runProductionBoosts() {
    // With no boost active the clock stands still.
    if (!trainBoostActive && !shipBoostActive && !floorBoostActive) return;
    bonusTime += Time::delta();
    if (bonusTime < bonusDuration) return;
    // One clock serves all three, so they end together; clearing it gives the next boost its full
    // time.
    trainBoostActive = shipBoostActive = floorBoostActive = false;
    bonusTime = 0;
}

bool ZezoBonusController::IsButtonReady() const {
    // With the clock set back, the wait could otherwise last for years.
    const double waited = secondsBetween(lastButtonClick, Time::clock());
    // Seconds against milliseconds: with a wait of 40,000, exactly 40 seconds is not yet enough. A
    // negative value, from a clock set back, counts as ready.
    return waited < 0 || waited * 1000 > ranking().msToWaitBeforeNextOffer;
}

void ZezoBonusController::OnZezoBonusClicked() {
    // Stored at the tap, because appearanceTimer keeps running while the panel is open.
    Preferences::setFloat("zezoBonusReactionTime", appearanceTimer);
    scripts<SceneChangeManager>()->LoadSceneAdditive("ZezoBonus");
    zezoBonusOpened = true;
}

// Ends the round for every outcome. Clearing bonusIsChosen makes the next appearance choose
// afresh, and the stored time keeps a restart of the game from skipping the wait.
void ZezoBonusController::resetTimer() {
    appearanceTimer = 0;
    zezoBonusOpened = bonusIsChosen = false;
    lastButtonClick = Time::clock();
    Preferences::setString("LastButtonClick", std::to_string(lastButtonClick));
}

void ZezoBonusController::recordOffer(const std::string& bonus, float reactionTime, bool taken) {
    // The wait is recorded in whole seconds: 40,000 ms becomes 40.
    PlayerDataController::createNewZezoBonus(reactionTime, bonus, taken,
                                             truncateToInt(ranking().msToWaitBeforeNextOffer / 1000),
                                             PlayerDataController::getTotalPlayTime());
}

void ZezoBonusController::checkIfUpdateOnZezoBonusIsNeeded() {
    // Whole seconds, so a limit is passed only a full second after it: 86,400.9 still counts as
    // 86,400.
    const double age = std::trunc(secondsBetween(ranking().timeTicksSinceLastRefresh, Time::clock()));
    // The two limits work separately: after four hours only the wait is drawn again, after more
    // than a day the list is requested too.
    if (age > rankingLifetime) startRoutine(refreshZezoBonusPreferences());
    if (age > waitLifetime) setInterpolationPeriod(1000.0f * Random::range(shortestWait, longestWait + 1));
}

Routine ZezoBonusController::refreshZezoBonusPreferences() {
    const auto response = service<Http>().send(FormBase::createPostWebRequest(
        Settings::get("zezoRankingUrl"), "/dev/requestitemlist", createJSONString(), false));
    // Gives the frame back while the request is open, so the game runs on.
    while (!response->isDone)
        co_await nextFrame();

    if (response->succeeded()) {
        OrvelLogger::Fine("ZezoBonusController: Requesting successful! " + response->body);
        std::optional<Json> answer;
        // The answer lives in this routine's frame, so the pointer stays valid while readAnswer is
        // awaited.
        co_await readAnswer(response, &answer);
        ranking().parseResult(response->body, answer, Time::clock());
    } else {
        OrvelLogger::Info("ZezoBonusController: Requesting failed! " + response->error);
        // A complete list from earlier is kept, even if old; the standard one only fills a gap.
        if (!ranking().isComplete()) ranking().createStandardZezoBonusList();
    }
}

void ZezoBonusController::setNewZezoBonus() {
    int id = ranking().usesStandardImplementation ? getBonusFromLocalRule() : getBonusFromMLList();
    // Overrides either rule: the first offer is cash, whatever was drawn.
    if (Preferences::getInt("FirstBonus") == 0) id = static_cast<int>(ZezoOffer::Cash);

    // The id may come from the ranking, so it is checked before the cast; an unknown one becomes a
    // floor boost.
    const bool isKnown = id >= 0 && id < zezoOfferCount;
    if (!isKnown) OrvelLogger::Error(fmt::format("Didn't find bonus for random number = {}", id));
    const ZezoOffer offer = isKnown ? static_cast<ZezoOffer>(id) : ZezoOffer::FloorBoost;
    showOffer(offer);
    // The name is what ZezoBonus reads when it opens; the id below is what the local rule compares
    // with next time.
    Preferences::setString("Bonus", bonusName(offer));
    Preferences::setInt("LastZezoBonus", id);
}

/// A boost for the link that lags behind, else any gift; never the same offer twice running.
int ZezoBonusController::getBonusFromLocalRule() const {
    IdleManager& hub = *scripts<IdleManager>();
    const std::optional<ZezoOffer> boost = calculateProductionDifferences({
        .moneyAtStation = hub.harbourIdleProps.getCarEntranceMoney(),
        .shipCapacity = capacityOf(*hub.getShipIdle()),
        .moneyInBuckets = find<FloorControler>("Floors")->getMoneyOfAllBuckets(),
        .trainCapacity = capacityOf(*hub.getTrainIdle()),
        .shipIdleCash = hub.getShipIdleCashForScene(),
        .trainIdleCash = hub.getTrainIdleCashForScene(),
        .floorsIdleCash = hub.getProductionIdleCashForScene(),
    });
    const auto anyGift = [] { return Random::range(0, static_cast<int>(ZezoOffer::TrainBoost)); };
    int id = boost ? static_cast<int>(*boost) : anyGift();
    // A boost that equals the last offer also gives way to a gift, and the draw repeats until the
    // result differs.
    while (id == Preferences::getInt("LastZezoBonus"))
        id = anyGift();
    return id;
}

int ZezoBonusController::getBonusFromMLList() {
    // Each draw is mapped to an offer by the ranking, which needs the complete list for it.
    if (ranking().isComplete()) return ranking().itemForDraw(Random::range(0, ZezoRanking::highestDraw + 1));
    OrvelLogger::Error("Bonus list has wrong length!");
    // Starts a refresh for later draws; this one falls back to cash without waiting for the
    // answer.
    startRoutine(refreshZezoBonusPreferences());
    return static_cast<int>(ZezoOffer::Cash);
}

void ZezoBonusController::showOffer(ZezoOffer offer) {
    zezoBonusImage->setSprite(offerIcon(offer, GameManager::getCurrentLocation()));
    const std::string amount = offerAmountText(offer);
    amountText->setText(amount);
    // Offers without an amount hide the label, so no text from the previous offer stays behind.
    amountText->object().setActive(!amount.empty());
}

} // namespace quorrin
