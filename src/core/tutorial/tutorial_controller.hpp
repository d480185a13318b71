#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Counts the stages of the three tutorials, and drives the one that belongs to this scene.
class TutorialController : public Component {
public:
    /// From -1.
    static int getTutorialStageForCity();
    static void setTutorialStageCity(int stage);
    /// The first production scene's: 0 to 19, and 20 when finished.
    static int getTutorialStageForProdScene();
    static void setTutorialStageForProdScene(int stage);
    /// The other production scenes': 0, and 1 when finished.
    static int getStageAfterFirstProdScene();
    static void setStageAfterFirstProdScene(int stage);

    /// Hides the hint that is showing in the scene that the player is leaving.
    static void hideCurrentHint();

protected:
    void onStart() override;
    void onGui() override;
};

} // namespace quorrin
