#pragma once

#include "core/state/location.hpp"

#include <array>
#include <string>

namespace quorrin {

/// How a story line is cut into stages, counted from 0. Each ends with the choice of a new candy.
class StoryStages {
public:
    /// Also the stage that a finished line reports.
    static constexpr int count = 25;

    static const StoryStages& of(Location location);

    int firstTaskOf(int stage) const { return boundaries[stage]; }
    int taskCount() const { return boundaries.back(); }
    int stageOf(int counter) const;
    /// Whether a stage has just been completed when the line stands at this counter.
    bool isStageEnd(int counter) const;

    struct Progress {
        int done, total;
    };
    /// A finished line shows its last stage, complete.
    Progress progressAt(int counter) const;

    std::array<int, count + 1> boundaries;
};

/// The letter of the production scene in which the candy for entering this stage is chosen.
std::string getSceneLetterForNewCandyByStage(int stage);
/// Whether a line that has come as far as this stage has been through a candy choice in that scene.
bool getSceneIdForForNewCandyByStageAndLocation(int newStage, std::string_view sceneId);

// The stage, counted from 1, that answers to the single story counter of older game files.
int getNewChocolateStageFromOldQuestCounter(int oldCounter);
int setNewIceStageFromOldOneQuestCounter(int oldCounter);

} // namespace quorrin
