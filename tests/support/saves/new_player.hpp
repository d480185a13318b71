#pragma once

#include "support/harness.hpp"

#include <functional>
#include <string>

namespace quorrin {

/// A scripted player who reads what Zezo says and taps where the hand points. It looks at the game's state to make
/// up its mind, but changes it only by taps and time away. A step that leads nowhere throws a PlayError.
class NewPlayer {
public:
    explicit NewPlayer(Harness& game) : game(game) {}

    /// Told before a tap on "guide", "hand" or a panel's scene name, for tours that take pictures.
    std::function<void(const std::string& sight)> onSight = [](const std::string&) {};

    /// From an empty folder through the title, the consent and the story to Camp Choc.
    void passOpening();
    /// Plays until the production tutorial has reached this stage. Stage 17 begins with the map open.
    void playToStage(int stage);

    // The single steps. Those that answer tell whether there was anything to do.
    /// Taps through Zezo's pages.
    bool listenToGuide();
    bool followHand();
    /// Does what a player would do in the topmost panel, and closes it.
    bool answerPanel();
    /// Collects the story's reward, or works on its task if that is in the production scene.
    bool pursueStoryGoal();
    /// Spends what there is on managers, the next house and levels; with nothing to buy, goes away for a while.
    void grow();
    /// Buys as many levels as the cash covers, up to the next boost level. `building` opens the level dialog.
    bool buyLevels(const std::string& building);
    bool buildNextHouse();
    bool hireMissingManager();
    void takeABreak(double seconds);

    /// What a tutorial's hand asks to be tapped; empty if none does.
    Handle<Object> pointedAt() const;
    /// The longest that the player has had neither Zezo, a hand nor a panel to go by before the story goals began.
    double longestWaitForAHint() const { return longestWait; }

private:
    void act();
    void answerLevelDialog();
    void scrollAndTap(const std::string& path);

    Harness& game;
    double lastHintTime = 0;
    double longestWait = 0;
};

} // namespace quorrin
