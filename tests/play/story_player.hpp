#pragma once

#include "city/buildings/building_tables.hpp"
#include "support/saves/new_player.hpp"

#include <chrono>

namespace quorrin {

class IdleBase;
struct QuestTask;

/// A scripted player who follows the story of the continent it is on. It looks at the game's state to make up its
/// mind, and otherwise acts by taps and time away. A task that cannot be met or collected throws a PlayError.
class StoryPlayer {
public:
    /// Handed: cash and super candies are topped up before every task. Earned: the player has only what it earns, and
    /// saves up for what it cannot pay by coming back after some hours.
    enum class Purse { Handed, Earned };
    /// Something the player reached, and the game time since it began, time away included.
    struct Milestone {
        std::string what;
        double days;
    };

    explicit StoryPlayer(Harness& game, Purse purse = Purse::Handed);

    /// Plays until so many tasks have been collected and, if that ends a stage, its candy has been chosen.
    void playTo(int counter);
    /// Goes to a scene ("B2") or city by the maps, buying the continent or the scene if need be.
    void travelTo(const std::string& place);
    int candiesChosen() const { return candies; }
    /// Game time since the player began, time away included.
    double daysPlayed() const;
    const std::vector<Milestone>& timeline() const { return milestones; }
    /// Told of each milestone as it is reached.
    std::function<void(const Milestone&)> onMilestone = [](const Milestone&) {};
    /// Notes a milestone of the player's own, such as the end of the tutorials.
    void reached(const std::string& what);
    /// Past this moment of machine time the player stops at the next task, with an OutOfTime.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    struct OutOfTime : PlayError {
        using PlayError::PlayError;
    };
    /// So much game time may go into saving up for one price before it counts as out of reach.
    double longestSaving = 60 * 86'400.0;
    /// A price that so much saving does not reach: as far as the player goes.
    struct OutOfReach : PlayError {
        using PlayError::PlayError;
    };

private:
    /// A floor, the train or the harbour, with the places to tap for its levels and its manager.
    struct Element {
        IdleBase& state;
        std::string building, seat;
    };

    // The story line.
    void takeAllowance();
    void meet(const QuestTask& task);
    void collect();
    void chooseCandy();
    void goThere();

    // The kinds of task, and what they need first. Levels and counts are those the player sees.
    void buildFloors(int count);
    void removeBarrier();
    void raise(const std::function<Element()>& element, int level, const char* amountButton = "FactorMax");
    void earn(const QuestTask& task);
    void strengthenWeakestLink();
    void prestige(const std::string& sceneId);
    void openChest();
    void craftOutfit();
    void recruit(int workers);
    void makeRoom(int places);
    void build(BuildingTypes kind, int index);
    void upgrade(BuildingTypes kind, int index, int level);
    void upgradeMachine(int element, int level);

    static Element floor(int index);
    static Element train();
    static Element harbour();

    // Fingers.
    void tap(const std::string& path);
    void tapAgain(const std::string& path);
    bool tapIfOffered(const std::string& path);
    void scrollAndTap(const std::string& path);
    void expectPanel(const std::string& name);
    void arrive();
    void takeABreak(double seconds);
    void answerInterruptions();
    void spendPatience();

    // Saving up, for an earned purse.
    enum class Currency { Cash, SuperCandies };
    void saveUpFor(Currency currency, double price, const std::string& what);
    void saveUpFor(double cash, const std::string& what);
    bool investInProduction(double goal);
    /// Opens every scene of the continent, which pays what each earned while closed, and comes back.
    void collectEarnings();
    bool isRoundWorthIt(double price) const;
    /// How often a saving player opens every scene, in seconds, and when it last did, in days played.
    static constexpr double roundEvery = 86'400;
    double lastRound = 0;

    Harness& game;
    NewPlayer newPlayer;
    Purse purse;
    Ticks began;
    std::vector<Milestone> milestones;
    int patience = 0;
    int candies = 0;
    bool isInvesting = false;
    /// The scene whose prestige is being saved for: nothing is put to work there.
    std::string sceneToRestart;
    /// The share of a price that may be put to work while saving up for it, and what is left of it.
    static constexpr double investedShare = .5;
    double investmentBudget = 0;
};

} // namespace quorrin
