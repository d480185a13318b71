#include "production/motion/worker_rig.hpp"

#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "customisation/outfits/outfit_manager.hpp"

namespace quorrin {

void dressInActiveOutfit(Object& rori, IdleType idleType) {
    if (const auto outfit = OutfitManager::getActiveOutfitForIdleType(idleType))
        rori.get<WorkerSpriteResolvers>()->dressVovuvWithOutfit(idleType, *outfit);
}

void enrolAndDress(Object& rori, IdleType idleType) {
    rori.get<WorkerSpriteResolvers>()->getAllSpriteResolversForVovuv(idleType);
    dressInActiveOutfit(rori, idleType);
}

} // namespace quorrin
