#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Points the player to the first prestige, in every production scene but the first. Its only stage is 0.
class SpecialTutorial : public Component {
public:
    void initializePanelForTutorial(int stage);
    bool checkIfPlayerFulfilledExcercise(int stage);
    void deactivateTutorialPanel(int stage);

protected:
    void onCreate() override;

private:
    Handle<Object> panel;
    /// Zezo speaks once on each visit.
    bool waitingOver = false;
};

} // namespace quorrin
