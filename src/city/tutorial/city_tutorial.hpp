#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Teaches the chocolate city, stage by stage. The ice-cream city does not have it.
class CityTutorial : public Component {
public:
    // Called by the TutorialController.
    void initializeObjectsForTutorial(int stage);
    bool checkIfPlayerFulfilledTutorialStep(int stage);
    void startNewTutStage();
    void deactivateTutorialPanel(int stage);
};

} // namespace quorrin
