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
    using Rigs = std::vector<Handle<WorkerSpriteResolvers>>;

    void addSpriteResolverToList(IdleType idleType, Handle<WorkerSpriteResolvers> rig);
    const Rigs& rigsOf(IdleType idleType) { return rigs[idleType]; }

    /// The look of this type that stands in the same row of the wardrobe as the name.
    static VovuvOutfit GetVovuvOutfitForIdleTypeAndName(IdleType idleType, std::string_view outfitName);
    static int getIndexForOutfitName(std::string_view outfitName);
    static bool hasAccessoire(std::string_view outfitName);
    static VovuvAccessoire getAccessoireForOutfitByName(std::string_view outfitName);

private:
    std::map<IdleType, Rigs> rigs;
};

} // namespace quorrin
