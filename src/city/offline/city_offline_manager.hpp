#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/component.hpp"
#include "platform/services/time.hpp"

namespace quorrin {

/// Pays the super candies that a city's machine made while the player was elsewhere, through the welcome-back dialog.
class CityOfflineManager : public Component {
public:
    /// The start of the time away; 0 for a city that was never left.
    static Ticks& oldDateTime();

    void HandleOfflineTime();
    IdleNumber calculateOfflineEarnings(int seconds) const;

protected:
    void onFrame() override;
    void onPause(bool paused) override;
    void onQuit() override;

private:
    void offerInDialog(double amount, double secondsAway);
    Routine awaitAnswer();
    void payAnswer();
    void payOffered(double factor);

    bool waitFoSceneLoaded = true;
    /// What the open dialog offers, and for how long an absence.
    double calculatedOfflineEarnings = 0;
    double offeredSeconds = 0;
    RoutineHandle waitingForAnswer;
};

} // namespace quorrin
