#pragma once

#include "customisation/candy/candy_material.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

class CandyPicture;

/// Keeps every candy of a production scene, in buckets, holds and hands, looking like the scene's candy variation.
/// It sits on "Canvas_Street". Candies enrol by themselves, so whoever makes a worker need not tell it.
class SpriteResolverController : public Component {
public:
    /// Empty outside the production scenes.
    static Handle<SpriteResolverController> ofOpenScene();

    /// Shared by all the scene's candies; a change shows with the next `SetAllSprites`.
    CandyMaterial material;

    void addResolver(CandyPicture& candy);
    /// Redraws every candy with the scene's current base layer.
    void SetAllSprites();

protected:
    void onCreate() override;

private:
    void setCorrectCandySpriteForSpriteResolver(CandyPicture& candy) const;

    std::vector<Handle<CandyPicture>> resolvers;
};

} // namespace quorrin
