#include "production/floors/door_spawn.hpp"

#include "core/scripts.hpp"
#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "platform/animation/animator.hpp"
#include "platform/services/time.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/motion/walk_points.hpp"
#include "production/motion/worker_rig.hpp"

namespace quorrin {
namespace {

/// One flag serves all doors.
struct DoorState {
    bool isDoorOpen = false;
};

} // namespace

void DoorSpawn::onCreate() {
    animator = get<Animator>();
    doorway = child("Doorway");
    figure = child("Animation");
    rori = figure->child("CityRori/Rori");
    // Kept because the walk moves the figure; OpenDoor puts it back here before the next one.
    doorstep = figure->position();
}

void DoorSpawn::onStart() {
    scripts<IdleManager>()->addDoorVovuv(this);
    runState<DoorState>().isDoorOpen = false;
}

void DoorSpawn::startSpawnAnimation(Object& newWorker) {
    // The flag must be set before the routine first tests it, or the worker would be shown at
    // once.
    OpenDoor();
    startRoutine(showWhenDoorsAreClosed(&newWorker));
}

Routine DoorSpawn::showWhenDoorsAreClosed(Handle<Object> newWorker) {
    while (runState<DoorState>().isDoorOpen) {
        // Repeated every frame, so a worker that other code shows in the meantime is hidden again.
        newWorker->hide();
        co_await nextFrame();
    }
    newWorker->show();
}

void DoorSpawn::OpenDoor() {
    runState<DoorState>().isDoorOpen = true;
    // Workers who are hired together share one stand-in.
    if (figure->isActive()) return;

    doorway->show();
    figure->setPosition(doorstep);
    figure->show();
    const auto rig = rori->get<WorkerSpriteResolvers>();
    rig->getAllSpriteResolversForVovuv(IdleType::Floor, true);
    rig->setVovuvMood();
    dressVovuvWithOutfit();
    animator->setTrigger("Spawn");
}

void DoorSpawn::CloseDoor() {
    doorway->hide();
    figure->hide();
    runState<DoorState>().isDoorOpen = false;
}

void DoorSpawn::ToggleDoor() {
    runState<DoorState>().isDoorOpen ? CloseDoor() : OpenDoor();
}

Routine DoorSpawn::waitForSeconds() {
    co_await seconds(1.5);
    CloseDoor();
}

void DoorSpawn::FindAndMoveToTarget() {
    startRoutine(MoveToTargetPosition());
}

Routine DoorSpawn::MoveToTargetPosition() {
    const Vec2 target = positionFor(*figure, *targetTransforms->children().back());
    animator->setEnabled(false);
    // The lerp starts from the current position, so t is the share of the remaining way. With a
    // physics step of 0.02, t grows by 0.01 a frame: about fifty frames that start slowly and end
    // practically on the target.
    for (float t = 0; t < 0.5f; t += 0.5f * Time::physicsStep) {
        figure->setPosition(lerp(figure->position(), target, t));
        co_await nextFrame();
    }
    animator->writeDefaultValues();
    SpawnComplete();
}

void DoorSpawn::SpawnComplete() {
    CloseDoor();
    animator->setEnabled(true);
}

void DoorSpawn::dressVovuvWithOutfit() {
    dressInActiveOutfit(*rori, IdleType::Floor);
}

} // namespace quorrin
