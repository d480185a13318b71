#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class Animator;

/// The door through which a new worker steps out. A stand-in does the walking; the worker appears when it arrives.
class DoorSpawn : public Component {
public:
    /// Its last child is where the stand-in walks to.
    Handle<Object> targetTransforms;

    void startSpawnAnimation(Object& newWorker);
    void OpenDoor();
    void CloseDoor();
    void ToggleDoor();
    /// Closes the door after a moment.
    Routine waitForSeconds();
    void SpawnComplete();
    /// Called by the door's animation once the stand-in is outside.
    void FindAndMoveToTarget();
    void dressVovuvWithOutfit();

protected:
    void onCreate() override;
    void onStart() override;

private:
    Routine showWhenDoorsAreClosed(Handle<Object> newWorker);
    Routine MoveToTargetPosition();

    Handle<Animator> animator;
    Handle<Object> figure, rori, doorway;
    Vec2 doorstep;
};

} // namespace quorrin
