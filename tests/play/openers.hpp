#pragma once

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <functional>

namespace quorrin {

/// The ways to the panels whose buttons the tests of prices and of grey buttons press.

/// Starts the game at this point of progress, in this scene, as a way to open a panel.
inline std::function<void(GameTest&)> startingAt(Progress progress, const char* scene = "A1") {
    return [progress, scene](GameTest& game) { startAt(game, progress, scene); };
}

inline void openShop(GameTest& game) {
    startAt(game, Progress::MidGame, "A1");
    game.tap("BottomNavBar/Shop");
}

/// The first house's manager panel, its explanation seen.
inline void openFloorManager(GameTest& game) {
    SavedGame save(game, Progress::TutorialDone);
    save.preferences.set("ManagerInfo", 1);
    save.start();
    game.tap("Floor0/FloorManager");
}

inline void openMachine(GameTest& game) {
    startAt(game, Progress::MidGame, "Choclate_City");
    game.revealAndTap("SuperCandyMachine");
}

/// Five houses at this level, and of the special buildings only the park, which opens the houses' second level.
inline void openTownHall(GameTest& game, int houseLevel = 1) {
    SavedGame save(game, Progress::TutorialDone, "Choclate_City");
    save.buildCity(Location::Location1, 5, 2, houseLevel);
    save.buildScene("A1", 30, 9, false);
    save.start();
    game.revealAndTap("Townhall");
}

inline void openBarrier(GameTest& game) {
    SavedGame save(game, Progress::MidGame);
    save.buildScene("A1", 5, 60, true);
    save.start();
    game.revealAndTap("Blockade1");
}

/// The first barrier paid for: its wait, and the buttons that cut it short.
inline void openBarrierWait(GameTest& game) {
    openBarrier(game);
    game.tap("UnblockButton");
}

inline void openVideoBoost(GameTest& game) {
    startAt(game, Progress::MidGame, "A1");
    game.tap("BoostButton/Button");
}

inline void openSecondContinent(GameTest& game) {
    startAt(game, Progress::TutorialDone, "Choclate_City");
    game.tap("MapButton");
    game.waitForScene("MapScene");
    game.tap("WorldMapButton");
    game.tap("IcecreamIsland");
}

/// The candy shop, opened with the cash for its second topping.
inline void openSecondTopping(GameTest& game) {
    startAt(game, Progress::LateGame, "D2");
    scripts<GameManager>()->setCashMoney(GameManager::getCurrentLocation(), 7.5e88);
    game.tap("CandyShopButton");
}

/// Ten hours away, and back.
inline void openWelcomeBack(GameTest& game) {
    SavedGame save(game, Progress::MidGame);
    save.preferences.set("UpdateLog", 1);
    save.start();
    game.away(36'000);
    game.waitForScene("WelcomeBackScene");
}

} // namespace quorrin
