/*
 * Sets animator bools and outfits on worker figures. Both dressing functions expect a
 * WorkerSpriteResolvers on the object they are given.
 */
#include "production/motion/worker_rig.hpp"

#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "platform/animation/animator.hpp"

namespace quorrin {

void RigFlags::applyTo(Animator& rig) const {
    // The test is for presence, so a flag holding false is still written to the rig.
    if (back) rig.setBool("back", *back);
    if (flip) rig.setBool("flip", *flip);
    if (moving) rig.setBool("moving", *moving);
    if (full) rig.setBool("full", *full);
}

void dressInActiveOutfit(Object& rori, IdleType idleType) {
    // Without an active outfit the figure keeps what it wears.
    if (const auto outfit = OutfitManager::getActiveOutfitForIdleType(idleType))
        rori.get<WorkerSpriteResolvers>()->dressVovuvWithOutfit(idleType, *outfit);
}

void enrolAndDress(Object& rori, IdleType idleType) {
    // The resolvers are gathered before the outfit is put on.
    rori.get<WorkerSpriteResolvers>()->getAllSpriteResolversForVovuv(idleType);
    dressInActiveOutfit(rori, idleType);
}

} // namespace quorrin
