#pragma once

#include "city/state/city_data.hpp"
#include "core/state/location.hpp"
#include "support/game_test.hpp"

namespace quorrin {

/// Opens a city as a player finds it who has finished the tutorials.
class CityTest : public GameTest {
protected:
    struct Player {
        int workers = 40;
        double superCandies = 10e6;
        double cash = 1000;
        int diamonds = 20;
        int cityTutorialStage = 19;
    };

    /// Leaves the saves as `player` says, and enters for the first time.
    void enter(const std::string& cityName);
    /// Quits, lets time pass and starts again in that scene.
    void comeBackAfter(double seconds, const std::string& sceneName);
    /// Scrolls to a building's green or blue button and taps it.
    void unlock(const std::string& building, bool withDiamonds = false);
    /// Starts the machine's factory, and returns the super candies per second.
    double startMachine();

    static double superCandies();
    CityData savedCities() const;

    Player player;
};

} // namespace quorrin
