/*
 * Plays the game through the harness in turns: look, check the goal, note progress, act. A turn
 * goes to an open panel, the guide or a hand if there is one, and otherwise to errands of the
 * player's own choice. Most steps return whether the turn is used up, and callers chain them with
 * ||, so the order in a chain is the order of priority. Level purchases and breaks share a counter
 * that decides when saving up beats buying. A player who reaches nothing new for too long ends in
 * a PlayError.
 */
#include "support/saves/new_player.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/widgets/control.hpp"
#include "production/barriers/barrier_terms.hpp"
#include "production/barriers/blockade_controller.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "production_management/tutorial/tutorial_hand.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "progression/maps/map_tutorial.hpp"
#include "progression/maps/map_tutorial_state.hpp"
#include "quests/story/quest_manager.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace quorrin {
namespace {

/// So long may the player go without any tutorial or the story moving on, time away not counted.
constexpr double patienceSeconds = 900;
constexpr double shortBreak = 2 * 3600;
/// After so many, what is left buys too little to be worth a tap.
constexpr int purchasesPerVisit = 3;
constexpr int cityTutorialEnd = 19;

// Serves both as the error text and as the key by which playUntil() recognises a new step, so
// whatever is added here also counts as progress and restarts the patience.
std::string progress() {
    return fmt::format("production stage {}, city stage {}, map step {}, story task {}",
                       TutorialController::getTutorialStageForProdScene(),
                       TutorialController::getTutorialStageForCity(), MapTutorialState::getTutorialStageForMap(),
                       QuestManager::storyQuestCounterChocolate());
}

std::string floorName(int floor) {
    return "Floor" + std::to_string(floor);
}

} // namespace

int NewPlayer::stage() {
    return TutorialController::getTutorialStageForProdScene();
}

bool NewPlayer::canPay(double price) {
    return scripts<GameManager>()->hasEnoughCashMoneyToRemove(price);
}

void NewPlayer::passOpening() {
    game.launch();
    game.waitForScene("SecurityDialog");
    game.tap("AgreeButton");
    game.waitForScene("StoryDialog");
    // Taps until the story closes or the next scene begins to load. The limit of 20 ends the loop
    // if neither happens, and the wait below then decides.
    for (int taps = 0; taps < 20 && Scenes::isLoaded("StoryDialog") && !Scenes::isChangingBaseScene(); ++taps)
        game.tap("ContinueButton");
    game.waitForScene("Scene_A1");
}

// A stage that is skipped over also ends the play, as the test is for this stage or a later one.
void NewPlayer::playToStage(int goal) {
    playUntil([goal] { return stage() >= goal; });
}

void NewPlayer::finishTutorials() {
    playUntil([] {
        return stage() == tutorial::Finished && TutorialController::getTutorialStageForCity() == cityTutorialEnd &&
               MapTutorialState::getTutorialStageForMap() > MapTutorial::GoPrestige;
    });
}

// The goal is tested before and after acting, so that no further step is taken once it is met.
// Progress means a combination never seen in this call; going back to an earlier one does not
// restart the patience.
void NewPlayer::playUntil(const std::function<bool()>& isDone) {
    std::set<std::string> reached;
    double reachedAt = lastHintTime = Time::now();
    while (true) {
        game.wait(lookSeconds);
        game.waitUntil([] { return !Scenes::isChangingBaseScene(); });
        if (isDone()) return;
        if (reached.insert(progress()).second) {
            onProgress();
            reachedAt = Time::now();
        }
        if (Time::now() - reachedAt > patienceSeconds)
            throw PlayError(fmt::format("stuck in {} at {}", game.scenes().back(), progress()));
        act();
        if (isDone()) return;
    }
}

void NewPlayer::act() {
    // Measured before acting, while lastHintTime still holds the previous hint. With a hint at 100
    // s and the next at 130 s, the wait is 30 s.
    if (stage() <= tutorial::StoryGoals) longestWait = std::max(longestWait, Time::now() - lastHintTime);
    const bool wasLed = answerPanel() || listenToGuide() || followHint();
    // Before the story goals the player does nothing unasked. Returning without setting
    // lastHintTime lets the wait go on adding up over the turns.
    if (!wasLed && stage() < tutorial::StoryGoals) return;
    if (!wasLed) getOnAlone();
    lastHintTime = Time::now();
}

bool NewPlayer::followHint() {
    if (QuestManager::isCity()) return followCityHint();
    // This hand comes before the place can be paid for.
    if (stage() == tutorial::SecondScene && !canPay(IdleManager::getSceneUnlockCosts("B1"))) return false;
    // The map has a way to the prestige too, and that one has lessons of its own.
    if (stage() != tutorial::FirstPrestige || !pointedAt()) return followHand();
    onSight("hand");
    travelTo("A1");
    return true;
}

// Chooses one thing to do when nothing leads the player. Errands in the city come first; in other
// places than A1 the story or a house is tried before going back.
void NewPlayer::getOnAlone() {
    if (QuestManager::isCity()) {
        actInCity();
    } else if (hasErrandInCity()) {
        travelTo("CityButton");
    } else if (GameManager::getActiveSceneId() != "A1") {
        // The tutorial goes on in Camp Choc.
        if (!pursueStoryGoal() && !buildNextHouse()) travelTo("A1");
    } else if (stage() == tutorial::SecondScene && canPay(IdleManager::getSceneUnlockCosts("B1"))) {
        travelTo("B1");
    } else if (stage() == tutorial::Finished && MapTutorialState::getTutorialStageForMap() <= MapTutorial::GoPrestige) {
        travelTo("A1"); // The map learns of the prestige when it is next opened.
    } else if (!followReminder() && !pursueStoryGoal()) {
        grow();
    }
}

bool NewPlayer::listenToGuide() {
    if (!game.isShown("ZezoTutorialPanel")) return false;
    game.wait(.4); // He slides in.
    onSight("guide");
    // The number of pages is not known here: the loop goes on while there is a next page, and
    // NextStepButton comes after the last.
    while (game.isShown("NextTextButton"))
        game.tap("NextTextButton");
    game.tap("NextStepButton");
    return true;
}

// Gives the target of the first hand that has one. Arrows whose names end in TutArrow are
// reminders and are left to followReminder(), so they do not count as a tutorial's request.
Handle<Object> NewPlayer::pointedAt() const {
    for (const auto& hand : game.object("Tutorial").getAllInChildren<TutorialHand>()) {
        const bool isReminder = hand->name().ends_with("TutArrow");
        if (const auto target = hand->pointedAt(); target && !isReminder) return target;
    }
    return {};
}

bool NewPlayer::followHand() {
    if (!pointedAt() || scripts<SwitchCamera>()->isGliding()) return false;
    // The hand may point at the house before there is cash for it. False then leaves the turn to
    // other ways of getting on.
    if (stage() == tutorial::SecondHouse && !canPay(find<FloorControler>("Floors")->getCostToUnlockFloor()))
        return false;
    onSight("hand");
    // Asked again because onSight may have let the game run on. If the hand is gone, the turn
    // counts as used and the next one looks afresh.
    const Handle<Object> target = pointedAt();
    if (!target) return true;
    if (const auto control = target->get<Control>(); control && !control->isTappable())
        throw PlayError("the hand points at " + target->path() + ", which cannot be pressed");

    // These two lie exactly over what the hand points at.
    if (target->name() == "GoThereButton" && game.canTap("LeftArrow"))
        game.tapNow("LeftArrow");
    else if (game.canTap("Explain/ArrowButton"))
        game.tapNow("Explain/ArrowButton");
    else
        game.tapNow(target->path());
    return true;
}

// Tries just the first reminder on show, and reports false if its field cannot be tapped, so that
// the caller can go on to something else.
bool NewPlayer::followReminder() {
    const std::pair<const char*, const char*> reminders[] = {{"InhabitantsTutArrow", "InhabitantsTextField"},
                                                             {"CashTutArrow", "CashTextField"}};
    for (const auto& [hand, target] : reminders) {
        if (!game.isShown(hand)) continue;
        onSight(hand);
        return tapIfOffered(target);
    }
    return false;
}

bool NewPlayer::tapIfOffered(const std::string& path) {
    if (!game.canTap(path)) return false;
    // As long as the default lookSeconds, which outlasts the guard against double taps.
    game.wait(.55);
    // Zezo may speak up at any moment, and then the rest has to wait.
    if (!game.canTap(path)) return false;
    game.tapNow(path);
    return true;
}

// False means that Zezo or another scene got in the way, and the caller may try again in a later
// turn.
bool NewPlayer::scrollAndTap(const std::string& path) {
    game.wait(.55);
    if (game.isShown("ZezoTutorialPanel") || Scenes::count() > 1) return false;
    try {
        game.reveal(path);
        if (path == "Blockade1") onSight("BarrierTutArrow");
        game.tapNow(path);
        return true;
    } catch (const PlayError&) {
        // An interruption during the scroll explains the failure and is let pass. With nothing in
        // the way the path itself is at fault, and the error goes on to the test.
        if (!game.isShown("ZezoTutorialPanel") && Scenes::count() == 1) throw;
        return false;
    }
}

// A reward that is ready comes before the task. False is also the answer for a task that counts in
// another scene, costs too much or has no case below, which lets grow() earn more.
bool NewPlayer::pursueStoryGoal() {
    if (tapIfOffered("CollectPanel/CollectButton")) return true;
    if (game.canTap("FinishStage/FinishButton")) {
        onSight("FinishButton");
        return tapIfOffered("FinishStage/FinishButton");
    }
    const auto& quest = scripts<QuestManager>()->getActiveQuestForContinent();
    if (!quest || !quest->questTask.countsIn(GameManager::getActiveSceneId())) return false;
    switch (quest->questTask.taskType) {
    case TaskType::SPECIAL_OPEN_CHESTS:
    case TaskType::SPECIAL_CRAFT_OUTFIT: return tapIfOffered("QuickInfoPanel");
    case TaskType::UNLOCK_PRODUCTION_FACILITY: return buildNextHouse();
    case TaskType::LEVEL_TRAIN:
        return isWorthLevelling(*scripts<IdleManager>()->getTrainIdle()) && buyLevels("CarToHarbourStation");
    case TaskType::LEVEL_SHIP:
        return isWorthLevelling(*scripts<IdleManager>()->getShipIdle()) && buyLevels("ShipObjects/Harbour");
    default: return false;
    }
}

void NewPlayer::grow() {
    // The story goals' stage asks for savings.
    if (stage() == tutorial::StoryGoals) return takeABreak(shortBreak);
    // Each of these takes up the turn, so levels are bought only when there is no manager, barrier
    // or house to pay for.
    if (hireMissingManager() || clearBarrier() || buildNextHouse()) return;

    IdleManager& hub = *scripts<IdleManager>();
    // Floors count from 0: with 4 unlocked, the last is Floor3.
    const int lastFloor = hub.calcNumUnlockerdFloors() - 1;
    // Must stay in the order of `rates` below, as one index serves both.
    const std::pair<IdleBase*, std::string> elements[] = {
        {hub.getFloorIdle(lastFloor), floorName(lastFloor) + "/LevelButton"},
        {hub.getTrainIdle(), "CarToHarbourStation"},
        {hub.getShipIdle(), "ShipObjects/Harbour"}};
    const double rates[] = {hub.CalculateFloorIdleCash(false), hub.CalculateTrainIdleCash(false),
                            hub.CalculateBaseIdleCash(false)};
    // The slowest link is levelled first. Rates of 50, 20 and 30 give index 1, the train; of equal
    // rates the earlier entry wins.
    const auto& [slowest, building] = elements[std::ranges::min_element(rates) - rates];
    if (isWorthLevelling(*slowest))
        buyLevels(building);
    else
        takeABreak(stage() <= tutorial::WayToCity ? shortBreak : longestBreak);
}

// At level 7 with the next boost at 10, the price of 3 levels is asked for, and having that much
// is always reason enough. Short of it, a smaller purchase is worth it only until
// purchasesPerVisit is reached.
bool NewPlayer::isWorthLevelling(IdleBase& element) const {
    const int level = element.getIdleLevel();
    if (canPay(element.getLevelUpCost(level, element.getNextBoostLevel(level) - level))) return true;
    return purchasesSinceBreak < purchasesPerVisit && element.enoughMoneyAvailableToBuyLevel();
}

bool NewPlayer::buyLevels(const std::string& building) {
    // Counted before the tap, so an attempt that opens nothing uses up one of the visit's
    // purchases too.
    ++purchasesSinceBreak;
    scrollAndTap(building);
    return answerPanel();
}

// True means that a tap was tried, even if something interrupted it; the next turn finds the plot
// still locked and tries again.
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
        // Passes over a manager that is too dear, so that one further on can still be hired. The
        // loop ends at the first locked floor, and a call hires one at most.
        if (floors[floor].hasManager() || !game.isShown(seat) || !canPay(floors[floor].getManagerBuyPrice())) continue;
        scrollAndTap(seat);
        return answerPanel();
    }
    return false;
}

bool NewPlayer::clearBarrier() {
    const Handle<Object> barrier = scripts<BlockadeController>()->getActiveBlockadeRectTransform();
    const GameSceneManager& scene = *scripts<GameSceneManager>();
    if (!barrier || !scene.isBlockadeStage1()) return false;
    if (!canPay(barrierCashPrice(scene.getBlockadeNr(), GameManager::getCurrentLocation(), 1))) return false;
    // An interrupted tap still uses up the turn; the barrier stays and is found again later.
    if (!scrollAndTap(barrier->name())) return true;
    // The buttons belong to successive steps of the panel, and onSight is told before each so that
    // a tour can picture both.
    for (const std::string button : {"UnblockButton", "Stage2/OKButton"}) {
        game.wait(.6);
        onSight("BlockadePanel");
        game.tap(button);
    }
    return true;
}

void NewPlayer::takeABreak(double seconds) {
    // Lets isWorthLevelling() accept small purchases again after the return.
    purchasesSinceBreak = 0;
    game.away(seconds);
    game.wait(1);
}

} // namespace quorrin
