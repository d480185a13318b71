#pragma once

#include "support/harness.hpp"

#include <functional>
#include <string>

namespace quorrin {

class IdleBase;

/// A scripted player who reads what Zezo says and taps where the hand points. It looks at the game's state to make
/// up its mind, but changes it only by taps and time away. A step that leads nowhere throws a PlayError.
class NewPlayer {
public:
    explicit NewPlayer(Harness& game) : game(game) {}

    /// Told of "guide", "hand", a panel's scene name or a hint's name before acting on it, for tours that take
    /// pictures.
    std::function<void(const std::string& sight)> onSight = [](const std::string&) {};

    /// Told whenever a tutorial or the story has reached a step that it had not reached before.
    std::function<void()> onProgress = [] {};
    /// How long the player stays away once the tutorials let it alone and nothing is worth buying.
    double longestBreak = 7 * 24 * 3600;
    /// How long the player looks at the screen before each step; more than the game's guard against double taps.
    double lookSeconds = .55;

    /// From an empty folder through the title, the consent and the story to Camp Choc.
    void passOpening();
    /// Plays until the production tutorial has reached this stage. Stage 17 begins with the map open.
    void playToStage(int stage);
    /// Plays on to the end of the production, city and map tutorials, which takes in B1 and the first prestige.
    void finishTutorials();

    // The single steps. Those that answer tell whether there was anything to do.
    /// Taps through Zezo's pages.
    bool listenToGuide();
    bool followHand();
    /// Does what a player would do in the topmost panel, and closes it.
    bool answerPanel();
    /// Collects the story's reward, or works on its task if that is within reach.
    bool pursueStoryGoal();
    /// Spends what there is on managers, the next house and levels; with nothing to buy, goes away for a while.
    void grow();
    /// Buys as many levels as the cash covers, up to the next boost level. `building` opens the level dialog.
    bool buyLevels(const std::string& building);
    bool buildNextHouse();
    bool hireMissingManager();
    bool clearBarrier();
    void takeABreak(double seconds);

    /// What a tutorial's hand asks to be tapped; empty if none does.
    Handle<Object> pointedAt() const;
    /// The longest that the player has had neither Zezo, a hand nor a panel to go by before the story goals began.
    double longestWaitForAHint() const { return longestWait; }

private:
    static int stage();
    static bool canPay(double price);

    void playUntil(const std::function<bool()>& isDone);
    void act();
    void getOnAlone();
    bool followHint();
    bool followReminder();
    bool isWorthLevelling(IdleBase& element) const;
    bool scrollAndTap(const std::string& path);
    bool tapIfOffered(const std::string& path);

    // In panels: new_player_panels.cpp.
    void answerLevelDialog();
    void answerShop();
    void answerStoryGoal();
    void openChest();
    void craftOutfit();
    void styleCandy();
    void improveMachine();
    void fillBuilding();
    void answerMap();
    /// Opens the map, to tap this place unless a hint there asks for something else.
    void travelTo(const std::string& place);

    // In the city: new_player_city.cpp.
    bool hasErrandInCity() const;
    void actInCity();
    bool followCityHint();
    void visitTownHall();

    Harness& game;
    /// The button on the map that the player has come for.
    std::string destination = "A1";
    int purchasesSinceBreak = 0;
    bool hasSeenToMachine = false;
    double lastHintTime = 0;
    double longestWait = 0;
};

} // namespace quorrin
