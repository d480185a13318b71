#pragma once

#include "platform/scene/run_state.hpp"

#include <algorithm>

namespace quorrin {

/// The map tutorial's progress, which outlasts the map. The step is kept in the game file.
class MapTutorialState {
public:
    static constexpr int finishedStep = 5;

    static int getTutorialStageForMap() { return state().mapTutStage; }
    static void setTutorialStageForMap(int step) { state().mapTutStage = std::clamp(step, 0, finishedStep); }

    /// Whether the map has begun to load another scene. Every new map clears it.
    static bool isInLoadingScreen() { return state().inLoadingScreen; }
    static void nowInLoadingScreen() { state().inLoadingScreen = true; }
    static void leftLoadingScreen() { state().inLoadingScreen = false; }

private:
    static MapTutorialState& state() { return runState<MapTutorialState>(); }

    int mapTutStage = 0;
    bool inLoadingScreen = false;
};

} // namespace quorrin
