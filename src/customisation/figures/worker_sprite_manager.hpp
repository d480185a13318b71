#pragma once

#include "customisation/figures/vovuv_outfit.hpp"
#include "platform/scene/component.hpp"
#include "production/elements/idle_type.hpp"

#include <map>

namespace quorrin {

class WorkerSpriteResolvers;

/// Knows what each outfit looks like, and which rigs of the scene belong to the floors, the train and the harbour.
class WorkerSpriteManager : public Component {
public:
    using Rig = Handle<WorkerSpriteResolvers>;
    using Rigs = std::vector<Rig>;

    void addProductionWorkerSpriteResolverToList(const Rig& rig) { enrol(IdleType::Floor, rig); }
    void addConductorSpriteResolverToList(const Rig& rig) { enrol(IdleType::Car, rig); }
    void addSailorSpriteResolverToList(const Rig& rig) { enrol(IdleType::Base, rig); }
    const Rigs& rigsOf(IdleType idleType) { return rigs[idleType]; }

    /// The look of this type that stands in the same row of the wardrobe as the name.
    static VovuvOutfit GetVovuvOutfitForIdleTypeAndName(IdleType idleType, std::string_view outfitName);
    static int getIndexForOutfitName(std::string_view outfitName);
    static bool hasAccessoire(std::string_view outfitName);
    static VovuvAccessoire getAccessoireForOutfitByName(std::string_view outfitName);

private:
    void enrol(IdleType idleType, const Rig& rig);

    std::map<IdleType, Rigs> rigs;
};

} // namespace quorrin
