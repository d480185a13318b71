#pragma once

/// Where a component's creation and start steps fall among those of its scene. Most keep the default, 0.
namespace quorrin::StepOrder {

/// A city counts its totals and sets up its buildings before the machine and the quests look at them.
inline constexpr int cityController = -30;
inline constexpr int cityBuildings = -20;
/// The files are loaded before anything in the scene reads them.
inline constexpr int managers = -10;
/// A tutorial hides and reveals what everything else has set up.
inline constexpr int tutorial = 100;

} // namespace quorrin::StepOrder
