/*
 * Dresses the figure in the engine's cab and registers this component with the hub. The header's
 * onCreate() finds "Rori" first, and onStart() relies on that.
 */
#include "production/train/conductor_controller.hpp"

#include "core/scripts.hpp"
#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/motion/worker_rig.hpp"

namespace quorrin {

void ConductorController::onStart() {
    enrolAndDress(*rori, IdleType::Car);
    scripts<IdleManager>()->setConductor(this);
}

void ConductorController::setWorkerSpriteResolver() {
    rori = child("Rori");
}

void ConductorController::dressVovuvWithOutfit() {
    dressInActiveOutfit(*rori, IdleType::Car);
}

void ConductorController::setVovuvMood() {
    // Looked up again, so the mood can be set even before onCreate() has run.
    setWorkerSpriteResolver();
    rori->get<WorkerSpriteResolvers>()->setVovuvMood();
}

} // namespace quorrin
