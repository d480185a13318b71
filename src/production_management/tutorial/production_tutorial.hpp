#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Teaches the game in the first production scene, stage by stage. Other scenes do not have it.
class ProductionTutorial : public Component {
public:
    // Called by the TutorialController.
    void initializeObjectsForTutorial(int stage);
    bool checkIfPlayerFulfilledTutorialStep(int stage);
    void startNewTutStage();

    /// Has the guide explain something.
    void activateZezoTutorial(int stage);
    /// The player has run out of room for workers, so the way to the city may be shown.
    void activateZezoToCityTutorial();
    void deactivateTutorialPanel(int stage);
    void reactivateWaitigOver();
};

} // namespace quorrin
