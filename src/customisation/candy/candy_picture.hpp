#pragma once

#include "customisation/candy/candy_material.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

/// Draws one candy as a stack of images: the base layer, and over it glaze and toppings or flavours.
class CandyPicture : public Component {
public:
    static constexpr int layerCount = 1 + CandyVariation::slotCount;

    /// One that follows the scene enrols with the scene's SpriteResolverController when it is first shown.
    explicit CandyPicture(bool followsScene) : followsScene(followsScene) {}

    /// An id that is no production scene's changes nothing.
    void show(std::string_view sceneId, CandyVariation::BaseLayer baseLayer, const CandyMaterial& material);

    /// The bare base layer, or the scene's last one if it has not so many; empty outside the production scenes.
    static std::string baseLayerSprite(std::string_view sceneId, CandyVariation::BaseLayer baseLayer);

protected:
    void onStart() override;

private:
    bool followsScene;
};

} // namespace quorrin
