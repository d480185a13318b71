#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Points the player to the first prestige, in every production scene but the first.
class SpecialTutorial : public Component {
public:
    void initializePanelForTutorial(int stage);
    bool checkIfPlayerFulfilledExcercise(int stage);
    void deactivateTutorialPanel(int stage);
};

} // namespace quorrin
