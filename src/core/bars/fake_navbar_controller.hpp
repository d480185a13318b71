#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Locked stand-ins for the buttons that a new player has not earned yet. Each only explains what is to come, and
/// goes away when the tutorial has got that far.
class FakeNavbarController : public Component {
public:
    /// Explains a feature: 0 power-ups, 1 shop, 2 tailor, 3 overview, 4 prestige, 5 map, 6 quests.
    void openInfoPanel(int feature);
    void openCandyShopInfo();
    /// Shows this text in the same notice, for another thing not open yet.
    void showNotice(const char* textKey);
    void disableFakeNavBar();
    void enableFakeNavBar();

    /// Hides the stand-ins whose time is over.
    static void disableFakeNavbarComponents();
    /// Notes that the first production scene has been prestiged.
    static void setPrestigeCounter();

protected:
    void onStart() override;

private:
    void showInfoPanel();
    void setInfoText(const char* key);

    /// Takes the notice away once its time is up.
    RoutineHandle hiding;
};

} // namespace quorrin
