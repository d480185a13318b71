#pragma once

#include "city/buildings/building_tables.hpp"
#include "support/saves/new_player.hpp"

namespace quorrin {

class IdleBase;
struct QuestTask;

/// A scripted player who follows the story of the continent it is on. It is handed cash and super candies, and
/// looks at the game's state to make up its mind; all else it does by taps and time away. A task that cannot be met
/// or collected throws a PlayError.
class StoryPlayer {
public:
    explicit StoryPlayer(Harness& game) : game(game), newPlayer(game) {}

    /// Plays until so many tasks have been collected and, if that ends a stage, its candy has been chosen.
    void playTo(int counter);
    /// Goes to a scene ("B2") or city by the maps, buying the continent or the scene if need be.
    void travelTo(const std::string& place);
    int candiesChosen() const { return candies; }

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
    void raise(const std::function<Element()>& element, int level);
    void earn(const QuestTask& task);
    void strengthenWeakestLink();
    void prestige();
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

    Harness& game;
    NewPlayer newPlayer;
    int patience = 0;
    int candies = 0;
};

} // namespace quorrin
