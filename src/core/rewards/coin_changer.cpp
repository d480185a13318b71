/*
 * Picks a coin sprite for a fixed location or for the game's current one, on creation and then at
 * each tick of its timer, resting in between.
 */
#include "core/rewards/coin_changer.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {
namespace {

struct CoinChangerState {
    bool hasComplained = false;
};

} // namespace

void CoinChanger::onCreate() {
    showCoin();
}

void CoinChanger::onFrame() {
    if (timer.tick()) showCoin();
    restUntil(timer.nextTickTime());
}

Location CoinChanger::locationToShow() const {
    if (!setLocationFromGameManager) return Location;
    if (scripts<GameManager>()) return GameManager::getCurrentLocation();
    // The flag is set by the first failure, so a missing manager is logged once and not at each
    // tick.
    if (!std::exchange(runState<CoinChangerState>().hasComplained, true)) {
        SceneChangeManager::LogAvailableScenes("CoinChanger");
        OrvelLogger::Error("CoinChanger: cannot find GameManager to change location");
    }
    return Location;
}

void CoinChanger::showCoin() {
    const quorrin::Location location = locationToShow();
    // oldLocation starts empty, so the first call gets through even for UnknownLocation, which
    // shows Location1Coin.
    if (location == oldLocation) return;
    oldLocation = location;
    object().show();
    get<Image>()->setSprite(location == quorrin::Location::Location2 ? Location2Coin : Location1Coin);
}

} // namespace quorrin
