#pragma once

#include "platform/scene/layout.hpp"
#include "platform/widgets/tile_map.hpp"

#include <optional>

namespace quorrin {

class Animator;
class PathAgent;
class Trigger;

/// A point of the streets where walkers set out and arrive. Its object has a Trigger.
class RoriSpawn : public Component {
public:
    explicit RoriSpawn(Layout walkerTemplate) : walkerTemplate(std::move(walkerTemplate)) {}

    /// Sends a walker to any other spawn point.
    void SpawnRori();
    /// The same from here and from every spawn point below.
    void SpawnAll();

private:
    Layout walkerTemplate;
};

/// Walks to its target and fades out there. Its object has a PathAgent, a Trigger and the animator that fades.
class NaviRori : public Component {
public:
    Handle<Object> target;

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    Handle<PathAgent> agent;
    Handle<Trigger> trigger, goal;
    Handle<Animator> roriAnimator, figure;
};

/// Runs after a moving target, and leaves a trail of tiles.
class FollowRori : public Component {
public:
    Handle<Object> target;
    Handle<TileMap> _tilemap;
    std::string _tile;

protected:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    Handle<PathAgent> agent;
    Handle<Animator> animator;
    std::optional<TileMap::Cell> previous;
};

} // namespace quorrin
