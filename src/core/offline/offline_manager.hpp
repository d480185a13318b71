#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/component.hpp"
#include "platform/services/time.hpp"

namespace quorrin {

/// Pays what a production scene earned while it was closed or the game was paused, through the welcome-back
/// dialog when there is enough to show.
class OfflineManager : public Component {
public:
    /// When the open scene was last seen running.
    static Ticks oldDateTime();
    static void setOldDateTime(Ticks time);
    /// Earnings that wait for the dialog's answer; they are saved with the scene.
    static double calculatedOfflineEarnings();
    static void setCalculatedOfflineEarnings(double amount);
    /// The tutorial holds still while this is set.
    static bool welcomeBackSceneIsAboutToStart();
    static void setWelcomeBackSceneIsAboutToStart(bool aboutToStart);

    /// "1d 01h 01m 01s", "02m 05s"; empty for less than a second.
    static std::string CalculateWelcomeBackTimeLabel(double secondsAway);

    void HandleOfflineTime();

protected:
    void onStart() override;
    void onFrame() override;
    void onPause(bool paused) override;
    void onQuit() override;

private:
    void stampAndSave();
    void openWelcomeBackDialog(double baseAmount);
    Routine HandleWelcomeBackSceneClosing(std::string sceneName);
    void endHandling();

    /// Pauses are ignored until the scene's first payment is done, and while the dialog is open.
    bool handleOfflineTimeNotPossible = true;
    bool waitForSceneLoaded = true;
    /// The open scene's offline cash per second; known from the first resume on.
    std::optional<IdleNumber> idleCashCalculated;
};

} // namespace quorrin
