#include "support/saves/new_player.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/scene/scenes.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "production_management/tutorial/tutorial_hand.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "quests/story/quest_manager.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace quorrin {
namespace {

constexpr double gameSecondsPerStage = 900;
constexpr double breakSeconds = 2 * 3600;
constexpr int taughtLevel = 9;

int stage() {
    return TutorialController::getTutorialStageForProdScene();
}

bool canPay(double price) {
    return scripts<GameManager>()->hasEnoughCashMoneyToRemove(price);
}

std::string floorName(int floor) {
    return "Floor" + std::to_string(floor);
}

} // namespace

void NewPlayer::passOpening() {
    game.launch();
    game.waitForScene("SecurityDialog");
    game.tap("AgreeButton");
    game.waitForScene("StoryDialog");
    for (int taps = 0; taps < 20 && Scenes::isLoaded("StoryDialog") && !Scenes::isChangingBaseScene(); ++taps)
        game.tap("ContinueButton");
    game.waitForScene("Scene_A1");
}

void NewPlayer::playToStage(int goal) {
    lastHintTime = Time::now();
    while (stage() < goal) {
        const int current = stage();
        for (const double start = Time::now(); stage() == current; act())
            if (Time::now() - start > gameSecondsPerStage)
                throw PlayError(fmt::format("the tutorial is stuck at stage {} in {}", current, game.scenes().back()));
    }
}

void NewPlayer::act() {
    game.wait(.55); // A moment to look, which also outlasts the guard against double taps.
    if (stage() <= tutorial::StoryGoals) longestWait = std::max(longestWait, Time::now() - lastHintTime);
    if (stage() == tutorial::DailyReward && Scenes::isLoaded("MapScene")) return;
    if (answerPanel() || listenToGuide() || followHand()) {
        lastHintTime = Time::now();
    } else if (stage() >= tutorial::StoryGoals) {
        if (!pursueStoryGoal()) grow();
        lastHintTime = Time::now();
    }
}

bool NewPlayer::listenToGuide() {
    if (!game.isShown("ZezoTutorialPanel")) return false;
    game.wait(.4); // He slides in.
    onSight("guide");
    while (game.isShown("NextTextButton"))
        game.tap("NextTextButton");
    game.tap("NextStepButton");
    return true;
}

Handle<Object> NewPlayer::pointedAt() const {
    for (const auto& hand : game.object("Tutorial").getAllInChildren<TutorialHand>()) {
        const bool isReminder = hand->name().ends_with("TutArrow");
        if (const auto target = hand->pointedAt(); target && !isReminder) return target;
    }
    return {};
}

bool NewPlayer::followHand() {
    if (!pointedAt() || scripts<SwitchCamera>()->isGliding()) return false;
    if (stage() == tutorial::SecondHouse && !canPay(find<FloorControler>("Floors")->getCostToUnlockFloor()))
        return false;
    onSight("hand");
    const Handle<Object> target = pointedAt();
    if (!target) return true;

    // These two lie exactly over what the hand points at.
    if (target->name() == "GoThereButton" && game.canTap("LeftArrow"))
        game.tapNow("LeftArrow");
    else if (game.canTap("Explain/ArrowButton"))
        game.tapNow("Explain/ArrowButton");
    else
        game.tapNow(target->path());
    return true;
}

bool NewPlayer::answerPanel() {
    if (Scenes::count() == 1) return false;
    const std::string panel = game.scenes().back();
    game.wait(.6);
    onSight(panel);
    const auto tapIfOffered = [&](const std::string& button) {
        const bool isOffered = game.canTap(panel + "/" + button) || game.canTap(button);
        if (isOffered) game.tap(button);
        return isOffered;
    };

    if (panel == "LevelScene") {
        answerLevelDialog();
    } else if (panel == "RecruitManagerScene") {
        tapIfOffered("GotItButton");
        tapIfOffered("HireButton");
    } else if (panel == "ShopScene") {
        tapIfOffered("FreeGift/CollectButton");
    } else if (panel == "WelcomeBackScene") {
        tapIfOffered("ButtonX1");
    } else {
        tapIfOffered("CollectButton");
    }
    game.wait(.6);
    if (game.scenes().back() == panel) game.back();
    return true;
}

void NewPlayer::answerLevelDialog() {
    const auto canBuy = [&] { return game.scenes().back() == "LevelScene" && game.canTap("BuyLevelButton"); };
    if (stage() == tutorial::Levels) {
        const Handle<FloorIdle> floor = scripts<IdleManager>()->getFloorIdle(0);
        while (canBuy() && floor->getIdleLevel() < taughtLevel && floor->enoughMoneyAvailableToBuyLevel())
            game.tap("BuyLevelButton");
        return;
    }
    game.tap("FactorMax");
    if (canBuy()) game.tap("BuyLevelButton");
}

void NewPlayer::scrollAndTap(const std::string& path) {
    // Zezo may speak up at any moment, and then the rest has to wait.
    game.wait(.55);
    if (game.isShown("ZezoTutorialPanel") || Scenes::count() > 1) return;
    try {
        game.reveal(path);
        game.tapNow(path);
    } catch (const PlayError&) {
        if (!game.isShown("ZezoTutorialPanel")) throw;
    }
}

bool NewPlayer::pursueStoryGoal() {
    if (game.canTap("CollectPanel/CollectButton")) {
        game.tapNow("CollectPanel/CollectButton");
        return true;
    }
    switch (scripts<QuestManager>()->getActiveQuestTask()) {
    case TaskType::UNLOCK_PRODUCTION_FACILITY: return buildNextHouse();
    case TaskType::LEVEL_TRAIN:
        return scripts<IdleManager>()->getTrainIdle()->enoughMoneyAvailableToBuyLevel() &&
               buyLevels("CarToHarbourStation");
    case TaskType::LEVEL_SHIP:
        return scripts<IdleManager>()->getShipIdle()->enoughMoneyAvailableToBuyLevel() &&
               buyLevels("ShipObjects/Harbour");
    default: return false;
    }
}

void NewPlayer::grow() {
    // The story goals' stage asks for savings.
    if (stage() == tutorial::StoryGoals) return takeABreak(breakSeconds);
    if (hireMissingManager() || buildNextHouse()) return;

    IdleManager& hub = *scripts<IdleManager>();
    const int lastFloor = hub.calcNumUnlockerdFloors() - 1;
    const std::pair<IdleBase*, std::string> elements[] = {
        {hub.getFloorIdle(lastFloor), floorName(lastFloor) + "/LevelButton"},
        {hub.getTrainIdle(), "CarToHarbourStation"},
        {hub.getShipIdle(), "ShipObjects/Harbour"}};
    const double rates[] = {hub.CalculateFloorIdleCash(false), hub.CalculateTrainIdleCash(false),
                            hub.CalculateBaseIdleCash(false)};
    const auto& [slowest, building] = elements[std::ranges::min_element(rates) - rates];
    if (slowest->enoughMoneyAvailableToBuyLevel())
        buyLevels(building);
    else
        takeABreak(breakSeconds);
}

bool NewPlayer::buyLevels(const std::string& building) {
    scrollAndTap(building);
    return answerPanel();
}

bool NewPlayer::buildNextHouse() {
    const auto floors = find<FloorControler>("Floors");
    const Handle<Object> plot = floors->getFloorToUnlock();
    if (!plot || !plot->isActive() || !canPay(floors->getCostToUnlockFloor())) return false;
    scrollAndTap(plot->name() + "/FloorLockedSymbol/UnlockWithCashButton");
    game.wait(2.5);
    return true;
}

bool NewPlayer::hireMissingManager() {
    auto& floors = scripts<IdleManager>()->productionIdlesProps;
    for (int floor = 0; floor < std::ssize(floors) && floors[floor].unlocked; ++floor) {
        const std::string seat = floorName(floor) + "/FloorManager";
        if (floors[floor].hasManager() || !game.isShown(seat) || !canPay(floors[floor].getManagerBuyPrice())) continue;
        scrollAndTap(seat);
        return answerPanel();
    }
    return false;
}

void NewPlayer::takeABreak(double seconds) {
    game.away(seconds);
    game.wait(1);
}

} // namespace quorrin
