/*
 * Runs a production scene's boost as a ladder of stages 0 to 3; the stage saved in Preferences
 * picks the offer, the tiles and the income shown. startDialog sets the hub and the scene's key
 * before anything is drawn, and open then starts the refresh of every frame. A watched or paid
 * offer ends in grant, which lengthens the boost and moves the stage up. Once the boost has run
 * out, refresh puts the stage back to 0, so the ladder begins again at x2.
 */
#include "progression/boosts/boost_panel_controller.hpp"

#include "core/congratulations/congratulations_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "shop_online/notifications/notification_manager.hpp"

namespace quorrin {
namespace {

/// What the next purchase brings, by the stage that the boost is at.
struct Offer {
    const char* textKey;
    int factor;
    /// Added to the boost; at the last stage, the length to which it is topped up.
    int seconds;
};
// Indexed by the stage the boost is at now, so offers[0] is what a scene without a boost gets
// next. The factor already reached is one entry back: stage 2 was bought with offers[1], x3.
constexpr Offer offers[] = {{"BoostX2", 2, 1800}, {"BoostX3", 3, 1800}, {"BoostX4", 4, 3600}, {"ResetTimer", 4, 7200}};
constexpr int lastStage = 3;
// The offers' seconds added up, in minutes: 30, then 30 + 30 = 60, then 60 + 60 = 120. A change to
// the seconds above must be carried over here by hand.
constexpr int minutesOfTile[] = {30, 60, 120};
constexpr float fullSeconds = 72'000;
constexpr float reminderLeadSeconds = 300;
/// Idle cash is a fifth of what a scene earns while the player watches.
constexpr double incomePerIdleCash = 5;

bool isStage(int stage) {
    return stage >= 0 && stage <= lastStage;
}

double skillProduct(SkillItemType first, SkillItemType second) {
    return SkillTreeManager::Instance().getSkillFactor(first) * SkillTreeManager::Instance().getSkillFactor(second);
}

double getMaxVideoBoostTime() {
    return offers[lastStage].seconds * SkillTreeManager::Instance().getVideoBoostLengthFactor() *
           skillProduct(SkillItemType::MaxVideoBonusDuration__10__41_50,
                        SkillItemType::MaxVideoBonusDuration__15__53_5);
}

} // namespace

void BoostPanelController::startDialog(Handle<IdleManager> hub) {
    idleManager = std::move(hub);
    // One key per scene, so each scene climbs its own ladder. It must be set before showStage,
    // which reads the stage through it.
    stageKey = "BoostStage" + GameSceneManager::GetSceneId();
    exitButton->onClick.add(this, &BoostPanelController::scheduleReminder);
    showStage();
    open();
}

int BoostPanelController::boostStage() const {
    return Preferences::getInt(stageKey);
}

void BoostPanelController::setBoostStage(int stage) {
    Preferences::setInt(stageKey, stage);
    showStage();
}

// Below the last stage the grant is a fixed length times the skill factor. At the last stage it is
// only what is missing to the maximum: with 7200 s allowed and 5000 s left, 2200 s. A boost
// already longer than the maximum gets 0, not a cut, and so does a stage outside 0 to 3.
float BoostPanelController::secondsOfNextGrant() const {
    const int stage = boostStage();
    if (!isStage(stage)) return 0;
    if (stage == lastStage)
        return static_cast<float>(
            std::max(0.0, getMaxVideoBoostTime() - idleManager->getRemainingBoostTimeInSeconds()));
    return static_cast<float>(offers[stage].seconds * SkillTreeManager::Instance().getVideoBoostLengthFactor());
}

// The seconds are worked out before the stage moves, because they depend on the stage that was on
// offer. The congratulation is named after the new stage, so it must come after.
void BoostPanelController::grant() {
    idleManager->addBoost(secondsOfNextGrant());
    // The clamp to 0..2 comes before the step: 0 becomes 1, 2 becomes 3, and 3 stays 3, so a
    // top-up keeps the last stage.
    setBoostStage(std::clamp(boostStage(), 0, lastStage - 1) + 1);
    scripts<CongratulationsManager>()->setCongratulationsInfo("Scene_" + GameSceneManager::GetSceneId(),
                                                              "Boost" + std::to_string(boostStage()), 0);
    sceneChangeManager->LoadSceneAdditive("Congratulations");
}

void BoostPanelController::refresh() {
    const float remaining = idleManager->getRemainingBoostTimeInSeconds();
    // Done before the stage is read below, so that an expired boost shows the x2 offer in the same
    // frame.
    if (remaining <= 0) setBoostStage(0);
    const int stage = boostStage();
    showOffer(isStage(stage) ? offers[stage].textKey : "Watch", remaining >= fullSeconds);
    showTimeLeft(remaining, static_cast<float>(getMaxVideoBoostTime()));
    showTileTexts();
}

void BoostPanelController::showStage() {
    for (int tile = 0; tile < lastStage; ++tile)
        child(tileNames[tile])->child("Gained")->setActive(tile < boostStage());
    showIncome();
}

void BoostPanelController::showIncome() {
    // Clamped because the value comes from storage and is used as an index into offers.
    const int stage = std::clamp(boostStage(), 0, lastStage);
    const auto show = [this](const char* name, double idleCash, bool isShown) {
        child(name)->setActive(isShown);
        child(name)->child<Label>("Value")->setText(IdleNumber(idleCash * incomePerIdleCash).ToString() + "/s");
    };
    // The factor multiplies the income without the boost, since a new stage replaces the old
    // factor: 10 idle cash at stage 1 gives 10 * 3 * 5 = 150/s. At the last stage the factor stays
    // 4, so the same figure serves as the maximum.
    const double next = idleManager->CalculateIdleCashWithoutVideoBoost() * offers[stage].factor;
    show("CurrentValueGO", idleManager->CalculateIdleCash(), stage < lastStage);
    show("NextValueGO", next, stage < lastStage);
    show("MaxValueGO", next, stage == lastStage);
}

void BoostPanelController::showTileTexts() {
    const double length = SkillTreeManager::Instance().getVideoBoostLengthFactor();
    const double strength =
        skillProduct(SkillItemType::VideoBonusFactor__20__56_50, SkillItemType::VideoBonusFactor__40__76);
    // The tile of the running boost, or -1 at stage 0, when no tile is active and all three show
    // their full length. Tiles below it lose their time text.
    const int running = boostStage() - 1;
    for (int index = 0; index < lastStage; ++index) {
        const Handle<Object> tile = child(tileNames[index]);
        tile->child("active")->setActive(index == running);
        tile->child("TimeText")->setActive(index >= running);
        tile->child<Label>("TimeText")
            ->setText(index == running ? idleManager->getRemainingBoostString()
                                       : std::to_string(roundHalfToEven(length * minutesOfTile[index])) + " min.");
        // Rounded to one decimal: a strength of 1.25 on x3 gives 37.5, then 38, shown as x3.8.
        tile->child<Label>("BoostText")
            ->setText("x" + formatNumber(roundHalfToEven(strength * offers[index].factor * 10) / 10.0));
    }
}

// The status is read before the cancel, as it also decides whether a new reminder follows: none
// does after a delivered one. With 1800 s left, the reminder is set for 1500 s from now.
void BoostPanelController::scheduleReminder() {
    LocalNotifications& centre = service<LocalNotifications>();
    const NotificationStatus status = centre.status(NotificationManager::Boost);
    if (status != NotificationStatus::Unknown) centre.cancel(NotificationManager::Boost);
    const float remaining = idleManager->getRemainingBoostTimeInSeconds();
    if (status != NotificationStatus::Delivered && remaining > 0)
        NotificationManager::sendBoostNotificationAndroid(remaining - reminderLeadSeconds);
}

} // namespace quorrin
