/*
 * Takes each barrier through its life: activateBlockade() shows it at its floor, UnblockStage()
 * takes the cash and starts the countdown, and Unblock() clears the way once the time is up or
 * diamonds are paid. The barrier number, stage and elapsed time live in GameSceneManager; this
 * class reads them anew and keeps copies such as blockadeNr, cost and remainingTime for its checks
 * and labels. onFrame() drives the countdown, so the barrier ends even with the panel closed.
 * Barrier numbers start at 1, while the lists here start at 0.
 */
#include "production/barriers/blockade_controller.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/countdown_text.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production/barriers/barrier_terms.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/tutorial/production_tutorial.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "shop_online/notifications/notification_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "shop_online/videos/rewarded_video_service.hpp"
#include "ui/availability.hpp"

namespace quorrin {
namespace {

/// The stages of the production tutorial at which barriers start to run, and at which it is over.
constexpr int barriersStage = 12, finishedStage = 20;

GameSceneManager& sceneState() {
    return *scripts<GameSceneManager>();
}

int currentBarrier() {
    return sceneState().getBlockadeNr();
}

double skillFactor(SkillItemType type) {
    return SkillTreeManager::Instance().getSkillFactor(type);
}

// Worked out on every call, so a skill gained during a countdown shortens the wait at once. The
// two skill factors multiply: 2 and 1.5 divide the base wait by 3. With no barrier left it is 0.
float currentWait() {
    return barrierWaitSeconds(currentBarrier(),
                              static_cast<float>(skillFactor(SkillItemType::BarrierTime__20__33_50)) *
                                  static_cast<float>(skillFactor(SkillItemType::BarrierTime__15__28_50)));
}

} // namespace

void BlockadeController::onCreate() {
    floorControler = find<FloorControler>("Floors");
    // The order of the children decides which barrier is which: the first child is barrier 1, the
    // second barrier 2.
    for (Object* barrier : find("Blockades")->children())
        blockades.push_back({barrier, barrier->child("LoadingBarBackground/Image"),
                             barrier->child<Label>("LoadingBarBackground/Text")});

    blockadePanel = find("BlockadePanel");
    const Object& panel = *blockadePanel;
    stage1 = panel.child("Stage1");
    stage2 = panel.child("Stage2");
    playtimeTitle = panel.child("PlaytimeTitle");
    unblockButton = panel.child<Button>("UnblockButton");
    videoButton = panel.child<Button>("VideoButton");
    timeText = panel.child<Label>("TimeText");
    cashText = panel.child<Label>("UnblockButton/PriceText");
    diamondsText = panel.child<Label>("DiamondsButton/PriceText");
    playtimeText = panel.child<Label>("PlaytimeText");
    waitTimeText = panel.child<Label>("WaitTimeText");
    timeReduceText = panel.child<Label>("TimeReduceText");
    stage2BlockadeTimeText = panel.child<Label>("BlockadeTimeText");
    countdownBarImage = panel.child<Image>("CountdownBar");

    panel.child<Button>("CloseButton")->onClick.add(this, &BlockadeController::ClosePanel);
    panel.child<Button>("DiamondsButton")->onClick.add(this, &BlockadeController::onDiamondsButtonClicked);
    panel.child<Button>("ShopButton")->onClick.add(this, &BlockadeController::openShopWithWithParamter);
    videoButton->onClick.add(this, &BlockadeController::onVideoButtonClicked);
    unblockButton->onClick.add(this, &BlockadeController::UnblockStage);
    // Stays off until refreshStage() first finds more cash than the cost.
    unblockButton->setInteractable(false);
    // Once opened, the pay button stays interactable; its look follows the cash.
    greyUnless(unblockButton->object(), [this] { return scripts<GameManager>()->getCashMoney() > cost; });
    // A grey video button still takes its tap, so that it can say why no video plays.
    greyUnless(videoButton->object(), [this] { return !videoRefusal(); });
    greyUnless(*panel.child("DiamondsButton"), [this] { return GameManager::HasEnoughDiamondsToRemove(skipPrice()); });
}

void BlockadeController::onStart() {
    showTerms();
    waitTimeText->setText(formatDecimals(currentWait() / 3600, 2) + "h");
    // Passing one more than the last number hides all the barriers; activateBlockade() brings back
    // the one that is due.
    hideBlockadesBelow(barrierCount + 1);
    blockadePanel->hide();
    if (!Preferences::hasKey("BlockedFloor")) Preferences::setInt("BlockedFloor", 1);
    SkillTreeManager::Instance().ValueChanged.add(this, [this] {
        // Past the last barrier there are no terms that a skill could change.
        if (currentBarrier() <= barrierCount) showTerms();
    });
}

void BlockadeController::onFrame() {
    const int number = currentBarrier();
    // Leaving early past the last barrier also protects the at() below, which has no entry for
    // that number.
    if (TutorialController::getTutorialStageForProdScene() < barriersStage || number > barrierCount) return;

    // Done on each frame, so the floor behind the barrier stays hidden even if other code shows
    // it. Needs setFloorsToBlock() to have run for this barrier, since at() throws otherwise.
    railwaysToRemove.at(number - 1)->hide();
    const float elapsed = sceneState().getBlockadeTime();
    // The countdown ends only when the elapsed time exceeds the wait, not when it equals it. A
    // negative elapsed time ends it too.
    if (sceneState().isBlockadeStage2() && (currentWait() < elapsed || elapsed < 0))
        Unblock();
    else
        refreshStage();
}

bool BlockadeController::onBackKey() {
    if (!blockadePanel->isActive()) return false;
    if (!DoubleClickSuppressor::suppress()) ClosePanel();
    // The key counts as used even when the suppressor swallowed it, so a quick second press does
    // not reach whatever else listens for it.
    return true;
}

/// Takes up the current barrier, with its wait and its price.
void BlockadeController::showTerms() {
    blockadeNr = currentBarrier();
    // Called for its effect on the time label; the returned seconds are not needed here.
    getSecondsNeededForUnblocking();
    // This also renews `cost`, which the pay button and UnblockStage() compare with the cash.
    const std::string price = getCashMoneyNeededForUnblocking().ToString();
    for (const Barrier& barrier : blockades) {
        barrier.label->setText(price);
        barrier.coin->show();
    }
}

void BlockadeController::refreshStage() {
    const bool isCountingDown = sceneState().isBlockadeStage2();
    stage1->setActive(!isCountingDown);
    stage2->setActive(isCountingDown);
    if (isCountingDown) {
        showCountdown(currentWait(), sceneState().getBlockadeTime());
        showVideoOffer();
    } else if (scripts<GameManager>()->getCashMoney() > cost) {
        unblockButton->setInteractable(true);
    }
}

void BlockadeController::showCountdown(float wait, float elapsed) {
    // Kept in a member because ClosePanel() schedules the reminder from it.
    remainingTime = std::max(wait - elapsed, 0.0f);
    const std::string time = TimeSpanToString(remainingTime);
    stage2BlockadeTimeText->setText(time);
    // The plates all get the same text, whichever of them is shown, so there is no need to look up
    // the current one.
    for (const Barrier& barrier : blockades) {
        barrier.label->setText(time);
        barrier.coin->hide();
    }
    // The bar empties as time passes: with a wait of 3600 and 900 elapsed, 2700 remain and the bar
    // is at 0.75.
    countdownBarImage->setFillAmount(remainingTime / wait);
    diamondsText->setText(skipPrice().ToString());
}

void BlockadeController::showVideoOffer() {
    const double videoWait = sceneState().getBlockadeVideoWaitTime();
    const bool mustWait = videoWait > 0;
    // A player who has bought the ad removal needs no loaded video, because onVideoButtonClicked()
    // grants the reduction directly.
    const bool hasVideo = ShopItemsManager::getRemoveAds() || RewardedVideoService::getInstance().isAdAvailable();
    playtimeTitle->setActive(mustWait);
    playtimeText->object().setActive(mustWait);
    timeReduceText->object().setActive(!mustWait);
    if (mustWait)
        playtimeText->setText(TimeSpanToString(videoWait));
    else
        timeReduceText->setText(isWatchingVideo ? "PLAYING" : hasVideo ? "-30m" : "LOADING");
}

// The running video is checked first, so a tap during it gets the empty key and is ignored instead
// of raising a message. Callers must tell the empty key from null: only null means that a video
// can start.
const char* BlockadeController::videoRefusal() const {
    if (isWatchingVideo) return "";
    if (sceneState().getBlockadeVideoWaitTime() > 0) return "BarrierVideoWait";
    const bool hasVideo = ShopItemsManager::getRemoveAds() || RewardedVideoService::getInstance().isAdAvailable();
    return hasVideo ? nullptr : "VideoNotReady";
}

// The given number itself stays as it is: 3 hides barriers 1 and 2, at indexes 0 and 1. The size
// check covers a scene with fewer barriers.
void BlockadeController::hideBlockadesBelow(int number) {
    for (int i = 0; i < number - 1 && i < std::ssize(blockades); ++i)
        blockades[i].object->hide();
}

void BlockadeController::checkIfNextFloorActivatesBlockade(int floorNum) {
    // With 5 floors per barrier, floor 10 activates barrier 2, floor 12 does nothing and floor 30
    // lies past the last barrier at 25.
    if (floorNum % floorsPerBarrier == 0 && floorNum <= barrierCount * floorsPerBarrier) activateBlockade(floorNum);
}

void BlockadeController::activateBlockade(int floorNum) {
    const int barrier = floorNum / floorsPerBarrier;
    // A barrier with a lower number than the current one has been dealt with already: with barrier
    // 3 current, floor 10 means barrier 2 and returns here.
    if (ShopItemsManager::getBlockadeRemover() || barrier < currentBarrier()) return;
    Object& shown = *blockades.at(barrier - 1).object;
    shown.show();
    shown.get<Button>()->setInteractable(true);
    blockadeActive = true;
    floorControler->blockFloor(getFloorsToLock());
}

bool BlockadeController::checkIfFloorIsStillBlocking(int floorNum) const {
    // The range checks come before getBlockadeNumberOfFloor(), which would log an error for a
    // floor without a barrier.
    return floorNum % floorsPerBarrier == 0 && floorNum > 0 && floorNum <= barrierCount * floorsPerBarrier &&
           !ShopItemsManager::getBlockadeRemover() && getBlockadeNumberOfFloor(floorNum) == blockadeNr;
}

// Floor 15 gives 3. A floor without a barrier gives 0, which is no valid barrier number, and is
// logged.
int BlockadeController::getBlockadeNumberOfFloor(int floorNumber) {
    const int barrier = floorNumber / floorsPerBarrier;
    if (floorNumber % floorsPerBarrier == 0 && barrier >= 1 && barrier <= barrierCount) return barrier;
    OrvelLogger::Error("Called function getBlockadeNumberOfFloor() for wrong floor! Returning 0");
    return 0;
}

// Must be called in barrier order, since the first floor added is taken as barrier 1's.
void BlockadeController::setFloorsToBlock(Object& floor) {
    railwaysToRemove.push_back(&floor);
}

// Barrier 2 locks floor 10; 0 means that no floor is to be locked.
int BlockadeController::getFloorsToLock() const {
    const int number = currentBarrier();
    return number >= 1 && number <= barrierCount ? number * floorsPerBarrier : 0;
}

// If several barriers are shown, the one with the highest number wins, as the loop keeps the last
// match.
Handle<Object> BlockadeController::getActiveBlockadeRectTransform() const {
    Handle<Object> last;
    for (const Barrier& barrier : blockades)
        if (barrier.object->isActive()) last = barrier.object;
    return last;
}

// Gives the full wait, not what is left of a running countdown, and writes it to the pay stage's
// label.
float BlockadeController::getSecondsNeededForUnblocking() {
    const float wait = currentWait();
    timeText->setText(TimeSpanToString(wait));
    return wait;
}

// More than a getter: it stores the price in `cost` and writes it on the pay button. Call it again
// whenever the barrier or a skill changes, or the cash checks use an old price.
IdleNumber BlockadeController::getCashMoneyNeededForUnblocking() {
    cost = barrierCashPrice(currentBarrier(), GameManager::getCurrentLocation(),
                            skillFactor(SkillItemType::BarrierCost__15__28_50) *
                                skillFactor(SkillItemType::BarrierCost__20__33_50));
    cashText->setText(cost.ToString());
    return cost;
}

IdleNumber BlockadeController::skipPrice() const {
    return scripts<IdleManager>()->getBossMoneyNeededForUnblocking(currentBarrier());
}

std::string BlockadeController::TimeSpanToString(double timeInSeconds) {
    return countdownText(timeInSeconds);
}

void BlockadeController::OpenBlockadePanel(int nr) {
    const int stage = TutorialController::getTutorialStageForProdScene();
    if (const auto tutorial = scripts<ProductionTutorial>(); tutorial && stage < finishedStage)
        tutorial->deactivateTutorialPanel(stage);
    Preferences::setInt("BlockadeClicked", 1);
    blockadePanel->show();
    // The order matters. showTerms() sets blockadeNr to the current barrier and writes the price
    // on the plates, so the tapped number is stored after it, and refreshStage() comes last to put
    // a running countdown back on the plates.
    showTerms();
    blockadeNr = nr;
    refreshStage();
}

void BlockadeController::closeBarrierPanel() {
    blockadePanel->hide();
}

/// However the player leaves the panel, the reminder must be right and the tutorial must get its hint back.
void BlockadeController::ClosePanel() {
    auto& notifications = service<LocalNotifications>();
    // Read before the cancel, which may change it. Only a reminder that was still scheduled is set
    // again, so closing the pay stage does not create one.
    const NotificationStatus status = notifications.status(NotificationManager::Barrier);
    if (status != NotificationStatus::Unknown) notifications.cancel(NotificationManager::Barrier);
    // Videos may have shortened the wait.
    if (status == NotificationStatus::Scheduled) NotificationManager::sendBarrierNotificationAndroid(remainingTime);
    closeBarrierPanel();
    if (const auto tutorial = scripts<ProductionTutorial>()) tutorial->reactivateWaitigOver();
}

void BlockadeController::UnblockStage() {
    // Without this check a call during the countdown would charge the player again.
    if (!sceneState().isBlockadeStage1()) return;
    const auto game = scripts<GameManager>();
    // Cash equal to the cost is not enough, which matches the test that greys the pay button.
    if (game->getCashMoney() <= cost) {
        scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughCash");
        return OrvelLogger::Info("Not enough Cash");
    }
    game->removeCashMoney(cost);
    NotificationManager::sendBarrierNotificationAndroid(currentWait());
    sceneState().setNextBlockageStage();
    // Swaps the panel to the countdown at once instead of on the next frame.
    refreshStage();
}

void BlockadeController::onVideoButtonClicked() {
    if (const char* why = videoRefusal()) {
        // An empty key means that a video is running, so the tap passes silently; an open message
        // is not stacked with a second one.
        if (*why != '\0' && !MessageSceneController::isPanelOpen())
            MessageSceneController::startMessageScene(*this, ScriptTexts::Localize(why));
        return;
    }
    if (ShopItemsManager::getRemoveAds()) return OnVideoWatched(true, {});
    // Takes the result of watchAd(), so a video that did not start does not leave the button
    // refusing taps.
    isWatchingVideo = RewardedVideoService::getInstance().watchAd(
        "Blockade", VideoRequestors::Blockade,
        {this, [this](bool success, const std::string& outcome) { OnVideoWatched(success, outcome); }});
}

void BlockadeController::OnVideoWatched(bool sucess, const std::string& /*rewardnameorerrordescription*/) {
    // Cleared before the early return below; otherwise videoRefusal() would go on reporting a
    // running video.
    isWatchingVideo = false;
    // The countdown may have run out during the video; the next barrier owes it nothing.
    if (!sceneState().isBlockadeStage2()) return;
    if (sucess) sceneState().unblockVideoWatched();
    refreshStage();
}

void BlockadeController::onDiamondsButtonClicked() {
    // Read once, so the amount checked is the amount taken.
    const IdleNumber price = skipPrice();
    if (!GameManager::HasEnoughDiamondsToRemove(price))
        return scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughDiamonds");
    GameManager::removeDiamonds(price, ShopItemsForDiamonds::UNBLOCK_BLOACKADE);
    Unblock();
}

void BlockadeController::openShopWithWithParamter() {
    scripts<SceneChangeManager>()->openShopWithPanel("BlockadeRemover");
}

void BlockadeController::Unblock() {
    // Remembered now, because currentBarrier() is read again below for the barrier that follows.
    const int removed = currentBarrier();
    blockadePanel->hide();
    if (removed > barrierCount) return;

    // Must run while currentBarrier() still names the barrier being removed, since
    // getFloorsToLock() is worked out from it.
    floorControler->unblockFloor(getFloorsToLock());
    floorControler->setNextBlockedFloor();
    sceneState().resetBlockadeTime();
    // This leaves the barrier with the given number alone, so the removed one disappears only once
    // currentBarrier() has moved past it. Keep it after the state changes above.
    hideBlockadesBelow(currentBarrier());
    blockadeActive = false;
    Preferences::setInt("Stage1", 0);
    railwaysToRemove.at(removed - 1)->show();
    waitTimeText->setText(formatNumber(currentWait() / 3600) + "h");
    // Once the number has passed the last barrier, this reads the zero row of the terms, so price
    // and wait become 0 without an error.
    showTerms();
    // A barrier skipped with diamonds may still have its reminder pending.
    service<LocalNotifications>().cancel(NotificationManager::Barrier);
}

void BlockadeController::removeAllBlockades() {
    // Comes first, while the current number still belongs to the barrier shown, so that its floor
    // is unlocked and its railway is shown again.
    if (blockadeActive) Unblock();
    sceneState().setRemoveBlockades();
    blockadeNr = currentBarrier();
    hideBlockadesBelow(blockadeNr);
}

} // namespace quorrin
