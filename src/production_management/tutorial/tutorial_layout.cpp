#include "production_management/tutorial/tutorial_layout.hpp"

#include "core/scripts.hpp"
#include "core/state/game_scene_manager.hpp"
#include "platform/animation/pose.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/floors/vovuv_controller.hpp"
#include "production/harbour/ship_controler.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_controler.hpp"
#include "production_management/tutorial/production_tutorial.hpp"
#include "production_management/tutorial/tutorial_hand.hpp"
#include "ui/guide_panel.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using namespace tutorial;

constexpr Aim atWorker{"Floor0/FloorWorker/clickarea", Pointing::Down, {0, -170}};
/// From the left, on the grass before the wagon; from below it would lie on the first house's manager.
constexpr Aim atTrain{"Train_rig Variant/ClickArea", Pointing::Right, {-300, 10}, "TrainArrow"};
constexpr Aim atShip{"Boat_rig Variant/ClickArea", Pointing::Up, {0, 210}, "ShipArrow"};
/// Small, with its finger on the top of a button of the bar, so that the hand stays clear of the level buttons and
/// the managers just above the bar.
constexpr Aim onBar(const char* button) {
    return {.targetPath = button, .direction = Pointing::Down, .offset = {0, -66}, .scale = .5f};
}
constexpr Aim atMap = onBar("BottomNavBar/MapButton");

/// The band of sky between the HUD and the roofs.
constexpr float bubbleY = 592;
/// Zezo often talks about the buttons down there.
constexpr float bottomBarHeight = 160;

/// Keeps the hints out of sight while Zezo or a panel has the player's attention, the barrier's panel in the scene
/// among them.
class HintCurtain : public Component {
protected:
    void onCreate() override {
        hints = child("Hints");
        guide = child("ZezoTutorialPanel");
    }
    void onLateFrame() override {
        if (!barrier) barrier = tryFind("BlockadePanel");
        const bool isBarrierOpen = barrier && barrier->isActive();
        hints->setActive(!guide->isActive() && !isBarrierOpen && Scenes::count() == 1 &&
                         !Scenes::isChangingBaseScene());
    }

private:
    Handle<Object> hints, guide, barrier;
};

bool shipHasCargoWaiting(const ShipControler& ship) {
    return GameSceneManager::getMoneyInTransferStation() > 0 && ship.isAtQuay();
}

/// For a player who is short of cash: picks the tap that brings some in soonest.
class EarningCoach : public Component {
protected:
    void onCreate() override {
        worker = find<VovuvController>("Floor0/FloorWorker");
        train = find<CarControler>("CarObjects");
        ship = find<ShipControler>("ShipObjects");
    }

    void onLateFrame() override {
        const IdleManager& hub = *scripts<IdleManager>();
        const FloorIdleProps& floor = hub.productionIdlesProps.at(0);
        const bool sendShip = shipHasCargoWaiting(*ship);
        const bool sendTrain =
            !sendShip && !train->carActive && floor.basketMoney > 0 && !hub.carIdleProps.hasManager();
        child("ToShip")->setActive(sendShip);
        child("ToTrain")->setActive(sendTrain);
        child("ToWorker")->setActive(!sendShip && !sendTrain && !worker->isVovuvWorking() && !floor.hasManager());
    }

private:
    Handle<VovuvController> worker;
    Handle<CarControler> train;
    Handle<ShipControler> ship;
};

/// Holds its hand back until the ship has something to load.
class ShipWatch : public Component {
protected:
    void onCreate() override { ship = find<ShipControler>("ShipObjects"); }
    void onLateFrame() override { child("ToShip")->setActive(shipHasCargoWaiting(*ship)); }

private:
    Handle<ShipControler> ship;
};

/// "Just follow the hand!" is said only while there is a hand to follow: while the cook works and while the train is on
/// its way there is nothing to tap for a few seconds.
class FollowTheHand : public Component {
protected:
    void onCreate() override {
        const Object& hints = *object().parent();
        round = {hints.child<TutorialHand>("ClickWorkerArrow"), hints.child<TutorialHand>("ClickTrainArrow"),
                 hints.child<TutorialHand>("ClickShipArrow/ToShip")};
    }
    void onPresent(Look& look) override {
        if (std::ranges::none_of(round, [](const Handle<TutorialHand>& hand) { return bool(hand->pointedAt()); }))
            look.pose.alpha = 0;
    }

private:
    std::array<Handle<TutorialHand>, 3> round;
};

/// One hand at a time: a reminder waits while a lesson or one of the scene's own pointers has its hand up, and the
/// later of two reminders waits for the earlier.
class ReminderCurtain : public Component {
protected:
    void onCreate() override { lessons = object().parent(); }
    /// Only the look changes, so it is worked out when the reminders are drawn.
    void onPresent(Look&) override {
        bool isOutranked =
            YieldsToLessons::isAnyUp() || std::ranges::any_of(TutorialHand::all(), [&](const auto* hand) {
                return isWithin(hand->object(), *lessons) && !isWithin(hand->object(), object()) && hand->pointedAt();
            });
        for (Object* reminder : object().children()) {
            reminder->alpha = isOutranked ? 0 : 1;
            isOutranked |= std::ranges::any_of(TutorialHand::all(), [&](const TutorialHand* hand) {
                return isWithin(hand->object(), *reminder) && hand->pointedAt();
            });
        }
    }

private:
    static bool isWithin(const Object& inner, const Object& outer) {
        for (const Object* above = &inner; above; above = above->parent().get())
            if (above == &outer) return true;
        return false;
    }

    Handle<Object> lessons;
};

Layout bubble(const std::string& textKey, float x = 540, float y = bubbleY) {
    return hintBubble("Bubble", textKey).at(x, y);
}

Layout hint(const std::string& textKey, const Aim& aim) {
    return group({bubble(textKey), tutorialHand("ArrowImage", aim)});
}

Layout bucketProgress() {
    const Layout bar = progressBar("ProgressBar", "FillAmount", theme::goldFill)
                           .size(420, 56)
                           .holding({label("ProgressText", "", theme::body.sized(38)).fill()});
    return box("", theme::bubble, {image("icons/coin").size(76), bar})
        .asRow(16)
        .padding(24, 16)
        .size(564, 112)
        .at(400, 430)
        .ignoresInput();
}

/// The tap that seems to land on the map button ends the stage, and that opens the map.
Layout wayToCity() {
    const Layout overMapButton = tapArea("ArrowButton")
                                     .size(148, 164)
                                     .onClick(&ProductionTutorial::playerClickedMessageAway)
                                     .whenBuilt([](Object& button) {
                                         const Object& map = *button.scene().root().child(atMap.targetPath);
                                         button.setPosition(map.screenRect().centre());
                                     });
    return group({group("Explain", {overMapButton.at(0, 0), hint("HintCity", atMap)})});
}

Layout stagePanel(int stage) {
    switch (stage) {
    case FirstHouse: return hint("HintFirstHouse", {"Floor0/UnlockWithCashButton"});
    case Worker: return hint("HintWorker", atWorker).holding({bucketProgress()});
    case Train: return hint("HintTrain", atTrain);
    case Ship: return hint("HintShip", atShip);
    case Levels: return hint("HintLevels", {"Floor0/LevelButton", Pointing::Right, {-150, 60}});
    case VideoBoost: return hint("HintVideoBoost", {"BoostButton/Button", Pointing::Left, {180, -10}});
    case StoryGoals: return hint("HintStoryGoals", {"QuickInfoPanel", Pointing::Up, {210, 130}, "QuestPanel/TutArrow"});
    case SecondHouse: return hint("HintSecondHouse", {"Floor1/UnlockWithCashButton"});
    case Overview:
        // From below, in the open sky; from the left it would lie on the city button.
        return group(
            {bubble("HintOverview", 420), tutorialHand("ArrowImage", {"IdleOverviewButton", Pointing::Up, {0, 150}})});
    case Shop: return hint("HintShop", onBar("BottomNavBar/Shop"));
    case PowerUps: return hint("HintPowerUps", onBar("BottomNavBar/PowerUp"));
    case ZezoOffers:
        // Narrower, between his balloon and the arrow to the next house at the right edge.
        return group({bubble("HintZezoOffer", 595).width(660),
                      tutorialHand("ArrowImage", {"ZezoOffer", Pointing::Left, {160, 60}})});
    case WayToCity: return wayToCity();
    case DailyReward:
        // A little lower, clear of the glow around the hand at the button.
        return group({bubble("HintDailyReward", 540, bubbleY + 40),
                      tutorialHand("ArrowImage", {"DailyRewardButton", Pointing::Left, {130, 0}})});
    case SecondScene: return hint("HintSecondScene", atMap);
    case FirstPrestige: return hint("HintPrestige", onBar("BottomNavBar/PrestigeButton"));
    default: return group({}); // The managers have hints of their own, and the idle cash asks for nothing.
    }
}

Layouts managerHints() {
    return {
        bubble("HintEarningRound").named("FloorManagerExplainPanel").with<FollowTheHand>().hidden(),
        tutorialHand("ClickWorkerArrow", atWorker).hidden(),
        tutorialHand("ClickTrainArrow", atTrain).hidden(),
        group("ClickShipArrow", {tutorialHand("ToShip", atShip).hidden()}).with<ShipWatch>().hidden(),
        edgeArrow("LeftArrow", Pointing::Left).onClick(&ProductionTutorial::leftArrowClicked).hidden(),
        hint("HintFloorManager", {"Floor0/FloorManager"}).named("ClickManagerArrow").hidden(),
        hint("HintTrainManager", {"CarManager"}).named("ClickManagerTrainArrow").hidden(),
        hint("HintShipManager", {"ShipManager"}).named("ClickManagerShipArrow").hidden(),
        group("EarningHint", {bubble("HintEarnMore"), tutorialHand("ToWorker", atWorker).hidden(),
                              tutorialHand("ToTrain", atTrain).hidden(), tutorialHand("ToShip", atShip).hidden()})
            .with<EarningCoach>()
            .hidden(),
    };
}

/// These two may stay for long. The free cash says what the tap is for; the barrier shows it.
Layout reminders() {
    return group(
               "Reminders",
               {group("CashTutArrow", {bubble("HintFreeCash", 560),
                                       // Small, in the room between the counters and the goal below them.
                                       tutorialHand("Hand", {.targetPath = "CashTextField",
                                                             .direction = Pointing::Up,
                                                             .offset = {20, 59},
                                                             .scale = .62f,
                                                             .isReminder = true})})
                    .hidden(),
                tutorialHand("BarrierTutArrow",
                             {.targetPath = "Blockade1", .offset = {0, -260}, .leadsThere = false, .isReminder = true})
                    .hidden()})
        .with<ReminderCurtain>();
}

Layout layer(const Layout& hints) {
    return group("Tutorial", {hints.named("Hints"), guidePanel(bottomBarHeight)}).with<HintCurtain>();
}

} // namespace

Layout productionTutorialLayer() {
    const Layouts panels = repeat(
        Finished, [](int stage) { return stagePanel(stage).named("TutorialPanel" + std::to_string(stage)).hidden(); });
    return layer(group("", panels).holding(managerHints()).holding({reminders()}));
}

Layout specialTutorialLayer() {
    return layer(group({hint("HintPrestigeElsewhere", atMap).named("TutorialPanel0").hidden()}));
}

} // namespace quorrin
