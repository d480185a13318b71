#pragma once

#include "core/state/location.hpp"
#include "core/timing/tick_timer.hpp"
#include "platform/scene/component.hpp"

#include <optional>

namespace quorrin {

/// Keeps the Image on its object showing the coin of a continent.
class CoinChanger : public Component {
public:
    /// Follows the continent that the player is on.
    CoinChanger() = default;
    explicit CoinChanger(quorrin::Location location) : Location(location), setLocationFromGameManager(false) {}

    quorrin::Location Location = quorrin::Location::UnknownLocation;
    bool setLocationFromGameManager = true;
    std::string Location1Coin = "icons/coin";
    std::string Location2Coin = "icons/coinIce";

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void showCoin();
    quorrin::Location locationToShow() const;

    std::optional<quorrin::Location> oldLocation;
    TickTimer timer{0.3f};
};

} // namespace quorrin
