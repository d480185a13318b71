#pragma once

#include "platform/scene/component.hpp"

#include <array>

namespace quorrin {

/// The map tutorial's hint panels, with the rules for when each shows and when its step is done.
class MapTutorial : public Component {
public:
    enum Step { VisitCity, OpenUnlockDialog, Unlock, OpenPrestige, GoPrestige };
    static constexpr std::array panelNames{"VisitCity", "UnlockLocation", "Unlock2ndLocation", "OpenPrestige",
                                           "GoPrestige"};

    void initializePanelForTutorial(int step);
    /// A player who backs out of a dialog is also sent back a step here.
    bool checkIfPlayerFulfilledExcercise(int step);
    /// Does nothing for a step without a panel.
    void deactivateTutorialPanel(int step);
    /// Brings the first scene into view on a map that is zoomed in.
    void scrollToFirstLocation();

protected:
    void onCreate() override;

private:
    bool isDue(int step) const;
    void fallBackTo(Step step);

    std::vector<Handle<Object>> tutorialPanels;
    Handle<Object> dialog;
    Handle<Object> prestigePanel;
};

/// Moves the map tutorial on whenever the player has done what its step asks.
class MapTutorialController : public Component {
protected:
    void onStart() override;
    void onGui() override;

private:
    Handle<MapTutorial> tutorial;
};

} // namespace quorrin
