/*
 * Builds the one animation graph that floor workers' rigs share. VovuvController sets the rig's
 * bools and the transitions here react to them: "moving" starts and ends a walk, "back" picks its
 * direction, and "working" switches between standing and work.
 */
#include "production/floors/floor_worker_graph.hpp"

#include "customisation/figures/rodive_figure.hpp"

namespace quorrin {
namespace {

constexpr auto wayOut = "Worker_Animation", wayBack = "Worker_Animation_return", firstWayBack = "NPC_full_run_front";
constexpr auto pace = "speed_multiplier";

/// Keeps the rig's bools in step with a walk as it begins and ends.
AnimatorGraph::StateOptions Rori_startjob(bool isWayOut) {
    const auto onEnter = [isWayOut](Animator& rig) {
        if (isWayOut) rig.setBool("full", false);
        rig.setBool("back", isWayOut);
        rig.setBool("moving", true);
    };
    // "full" records the walk just finished: true after the way out, false after the way back.
    const auto onExit = [isWayOut](Animator& rig) {
        rig.setBool("moving", false);
        rig.setBool("full", isWayOut);
    };
    return {pace, onEnter, onExit};
}

// Here "back" being true means the way out, matching what Rori_startjob sets on entry.
AnimatorGraph::Condition whenWalking(bool isWayOut) {
    return [isWayOut](Animator& rig) { return rig.getBool("moving") && rig.getBool("back") == isWayOut; };
}

AnimatorGraph buildGraph() {
    AnimatorGraph graph;
    graph.state("Idle", rodiveStandClip(false))
        .state("Work", rodiveWorkClip())
        .state(wayOut, rodiveWalkClip(false), Rori_startjob(true))
        .state(wayBack, rodiveWalkClip(true), Rori_startjob(false))
        .state(firstWayBack, rodiveWalkClip(true), {pace, {}, {}});
    for (const char* standing : {"Idle", "Work"})
        graph.transition(standing, wayOut, whenWalking(true)).transition(standing, wayBack, whenWalking(false));
    for (const char* walk : {wayOut, wayBack, firstWayBack})
        graph.transition(walk, "Work", whenBool("moving", false));
    graph.transition("Idle", "Work", whenBool("working")).transition("Work", "Idle", whenBool("working", false));
    return graph;
}

} // namespace

const AnimatorGraph& floorWorkerGraph() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const AnimatorGraph graph = buildGraph();
    return graph;
}

} // namespace quorrin
