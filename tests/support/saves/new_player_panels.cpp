// What the scripted player does in each panel.
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "progression/maps/map_tutorial.hpp"
#include "support/saves/new_player.hpp"

#include <map>

namespace quorrin {
namespace {

// Idle levels count from 0: buildScene stores 9 for the floors that Progress::TutorialDone
// describes as level 10.
constexpr int taughtLevel = 9;

/// Panels that are answered by tapping these, as far as they are on offer. Any other may have a "CollectButton".
const std::map<std::string, std::vector<std::string>> plainAnswers = {
    {"RecruitManagerScene", {"GotItButton", "HireButton"}},
    {"WelcomeBackScene", {"ButtonX1"}},
    {"DailyReward", {"ClaimButton"}},
    {"NotEnoughInhabitantSpaces", {"CityButton"}},
    {"PrestigeScene", {"PrestigeOverviewPanel/PrestigeButton"}},
    {"RateGame", {"DeclineButton"}},
};

} // namespace

// Deals with the topmost panel only and returns true whenever one was up, even if nothing on it
// could be tapped. A stack of panels therefore takes one call for each, and false means that only
// the base scene is left.
bool NewPlayer::answerPanel() {
    if (Scenes::count() == 1) return false;
    const std::string panel = game.scenes().back();
    game.wait(.6);
    // During the wait the panel may have closed or been covered. Whatever is on top now is left to
    // the next call.
    if (game.scenes().back() != panel) return true;
    onSight(panel);

    static const std::map<std::string, void (NewPlayer::*)()> visits = {
        {"LevelScene", &NewPlayer::answerLevelDialog}, {"QuestInfoScene", &NewPlayer::answerStoryGoal},
        {"ShopScene", &NewPlayer::answerShop},         {"ChestInventoryScene", &NewPlayer::openChest},
        {"TailoringScene", &NewPlayer::craftOutfit},   {"CustomizeCandy", &NewPlayer::styleCandy},
        {"SCMScene", &NewPlayer::improveMachine},      {"CityBuildingsScene", &NewPlayer::fillBuilding},
        {"TownhallScene", &NewPlayer::visitTownHall},  {"MapScene", &NewPlayer::answerMap},
    };
    // A panel with a method of its own never reaches the plain answers, and only a panel in
    // neither table gets the general tap.
    if (const auto visit = visits.find(panel); visit != visits.end()) {
        (this->*visit->second)();
    } else if (const auto answer = plainAnswers.find(panel); answer != plainAnswers.end()) {
        for (const std::string& button : answer->second)
            tapIfOffered(button);
    } else {
        tapIfOffered("CollectButton");
    }
    game.wait(.6);
    // An answer may already have closed its panel, opened another over it or started a journey.
    // Going back is right only while the same panel is still on top and the base scene stays.
    if (game.scenes().back() == panel && !Scenes::isChangingBaseScene()) game.back();
    return true;
}

void NewPlayer::answerLevelDialog() {
    // Asked again before each purchase, so buying stops as soon as another panel covers the dialog
    // or the button cannot be tapped.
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

void NewPlayer::answerStoryGoal() {
    // Collecting comes first. Go2Button is tried only if there was nothing to collect, and only
    // after the StoryGoals stage.
    if (!tapIfOffered("CollectButton") && stage() > tutorial::StoryGoals) tapIfOffered("Go2Button");
}

void NewPlayer::answerShop() {
    // A visit takes one offer at most: once the gift is collected, the instant cash waits for
    // another visit.
    if (tapIfOffered("FreeGift/CollectButton") || !game.isShown("FreeInstantCash")) return;
    game.revealAndTap("FreeInstantCash/BuyButton");
    game.wait(.6);
    onSight("FreeInstantCash");
    tapIfOffered("Panel/Button");
}

void NewPlayer::openChest() {
    // Without a chest to open the panel stays on top, and answerPanel then closes it.
    if (!tapIfOffered("CommonButton")) return;
    game.waitForScene("CardScene");
    onSight("CardScene");
    game.tap("OpenChestButton");
    // The cards take a moment to appear. Without this wait the loop below could find no SkipButton
    // yet and end before the first card.
    game.waitUntil([&] { return game.isShown("SkipButton"); }, 5, "the first card");
    while (game.isShown("SkipButton"))
        game.tap("SkipButton");
    game.wait(.6);
    onSight("CardOverview");
    game.back();
}

void NewPlayer::craftOutfit() {
    for (const std::string target : {"Outfit0", "CraftButton"}) {
        game.wait(.6);
        // The explanation can lie over either button, so it is dismissed before each of the two
        // taps.
        tapIfOffered("ExplainTailoring/Button");
        onSight(target);
        game.tap(target);
    }
    game.wait(1);
    onSight("Crafted");
    game.back();
}

void NewPlayer::styleCandy() {
    for (const char* choice : {"GotItButton", "BaseLayer2/SelectButton"})
        tapIfOffered(choice);
    onSight("SaveButton");
    game.tap("SaveButton");
    // A count of 1 means that the panel is gone and only the base scene remains, so answerPanel
    // has nothing to close afterwards.
    game.waitUntil([] { return Scenes::count() == 1; }, 10, "the new candy");
}

/// Buys one step of each part that costs no more than a small share of the cash, and the first part at any price.
void NewPlayer::improveMachine() {
    constexpr double share = .1;
    constexpr int mostLevels = 8;
    for (const SCMElement& part : scripts<SCMElementManager>()->getSCMElementList()) {
        const double price = part.getUnlockCost(GameManager::getCurrentLocation());
        // A locked part that is too dear is passed over before its tab is opened. An unlocked one
        // has its tab opened even if no upgrade follows.
        if (!part.unlocked && !canPay(price)) continue;
        game.tap(part.getElementName() + "Tab");
        if (!part.unlocked) game.tap("UnlockButton");
        // Dividing by the share asks whether ten times the cost could be paid: an upgrade for 50
        // needs 500 at hand. The cost is read anew before each of the eight steps at most.
        for (int level = 0; level < mostLevels && canPay(part.getUpgradeCostsForNewLevel() / share); ++level)
            game.tapNow("UpgradeButton");
    }
}

void NewPlayer::fillBuilding() {
    game.tap("4Hours");
    onSight("FillButton");
    game.tap("FillButton");
    game.tap("TopNav/ExitButton");
}

// Only notes the place and opens the map; the journey itself happens when answerMap handles the
// MapScene panel.
void NewPlayer::travelTo(const std::string& place) {
    destination = place;
    tapIfOffered("MapButton");
}

void NewPlayer::answerMap() {
    // Each question waits .4 s for the hint to appear, so a map without hints is left after three
    // questions, or 1.2 s.
    const auto hintIsUp = [&](MapTutorial::Step step) {
        const std::string name = MapTutorial::panelNames[step];
        game.wait(.4);
        const bool isUp = game.isShown("CanvasGUI/" + name);
        if (isUp) onSight(name);
        return isUp;
    };
    // A destination serves one map visit, even if a hint is followed instead. With no new
    // travelTo, the next visit leads to A1.
    const std::string place = std::exchange(destination, "A1");
    if (hintIsUp(MapTutorial::VisitCity)) {
        // If the unlock hint is up but B1 cannot be paid, control goes on to the prestige question
        // and, failing that, to the journey.
        game.tap("Map/CityButton");
    } else if (hintIsUp(MapTutorial::OpenUnlockDialog) && canPay(IdleManager::getSceneUnlockCosts("B1"))) {
        game.tap("Map/B1");
        if (hintIsUp(MapTutorial::Unlock)) game.tap("UnlockButton");
    } else if (hintIsUp(MapTutorial::OpenPrestige)) {
        game.tap("MapButtons/PrestigeButton");
        if (hintIsUp(MapTutorial::GoPrestige)) game.tap("RowA1/RowButton");
    } else {
        game.tap("Map/" + place); // The map is left only by travelling.
    }
}

} // namespace quorrin
