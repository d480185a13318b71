#pragma once

namespace quorrin {

class AnimatorGraph;

/// The states of a floor worker's rig. The way out is "Worker_Animation" and the way back "Worker_Animation_return";
/// a worker who opens the scene on the way back is played into "NPC_full_run_front".
const AnimatorGraph& floorWorkerGraph();

} // namespace quorrin
