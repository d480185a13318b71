/*
 * Turns a scene id, a base layer and a material into sprites, colours, alpha and gloss on the
 * child images of one candy. Child 0 is the base layer, and children 1 to 3 hold either the
 * flavours of a slush or a glaze and two toppings. The child order is therefore also the drawing
 * plan, and the bare fruits use child 0 alone. The name of the base sprite is worked out first,
 * because an empty one ends the drawing before any layer is touched.
 */
#include "customisation/candy/candy_picture.hpp"

#include "customisation/candy/sprite_resolver_controller.hpp"
#include "platform/text/strings.hpp"
#include "platform/widgets/image.hpp"

#include <cctype>
#include <fmt/core.h>

namespace quorrin {
namespace {

using Topping = CandyVariation::Topping;

/// How much thinner a glaze is drawn when all of the candy's relief shows through.
constexpr float reliefThinning = 0.12f;
/// The art has a shine of its own, so the glossiest glaze needs only this much more.
constexpr float fullGloss = 0.35f;

// "A1" becomes "candies/a1". The letters go through unsigned char because tolower is undefined for
// negative values.
std::string sheetOf(std::string_view sceneId) {
    std::string sheet = "candies/";
    for (unsigned char letter : sceneId)
        sheet += static_cast<char>(std::tolower(letter));
    return sheet;
}

/// From 1, as the sheets count.
int numberOf(std::string_view sceneId, CandyVariation::BaseLayer baseLayer) {
    // Base layer 4 counts as 4 for the bare fruits but is cut to 3 in other scenes, so the sprite
    // name stays within the sheet's count.
    return std::clamp(static_cast<int>(baseLayer) + 1, 1, sceneId == CandyVariation::fruitScene ? 6 : 3);
}

Image& layerOf(Object& candy, int index) {
    return *candy.childAt(index)->get<Image>();
}

void showFlavours(Object& candy, const std::string& sheet, int flavourCount, const CandyMaterial& material) {
    // Visits all three layers even for a small cup, so that flavours left from a larger one are
    // cleared. Flavours count from 1 because child 0 is the base, while their colours count from
    // 0.
    for (int flavour = 1; flavour <= CandyVariation::slotCount; ++flavour) {
        const Color color = material.flavourColors[flavour - 1];
        Image& layer = layerOf(candy, flavour);
        layer.setSprite(
            flavour <= flavourCount && color.a > 0 ? fmt::format("{}/Flavour{}-{}", sheet, flavourCount, flavour) : "");
        layer.setClassColor("Flavour", color);
    }
}

void showGlaze(Image& layer, const std::string& sprite, const CandyMaterial& material) {
    layer.setSprite(material.glaze ? sprite : "");
    layer.setClassColor("Glaze", material.glazeColor);
    // With glazeFade 1 and glazeTexFade 1 the alpha is 1 * (1 - 0.12) = 0.88; with glazeTexFade 0
    // it stays 1.
    layer.setColor(Color().withAlpha(material.glazeFade * (1 - reliefThinning * material.glazeTexFade)));
    layer.setGloss(fullGloss * material.glazeGloss);
}

void showTopping(Image& layer, const std::string& sheet, Topping topping) {
    // Relies on the order of the enum, where Fruits to SugarPearls stand together. Glaze, flavours
    // and an empty slot clear the layer.
    const bool isSprinkledOn = topping >= Topping::Fruits && topping <= Topping::SugarPearls;
    layer.setSprite(isSprinkledOn ? fmt::format("{}/{}", sheet, CandyVariation::nameOf(topping)) : "");
}

} // namespace

void CandyPicture::onStart() {
    if (!followsScene) return;
    if (const auto controller = SpriteResolverController::ofOpenScene()) controller->addResolver(*this);
}

void CandyPicture::show(std::string_view sceneId, CandyVariation::BaseLayer baseLayer, const CandyMaterial& material) {
    const std::string base = baseLayerSprite(sceneId, baseLayer);
    if (base.empty()) return;
    layerOf(object(), 0).setSprite(base);

    const std::string sheet = sheetOf(sceneId);
    const int number = numberOf(sceneId, baseLayer);
    if (sceneId == CandyVariation::slushScene) {
        showFlavours(object(), sheet, number, material);
    } else if (sceneId != CandyVariation::fruitScene) {
        showGlaze(layerOf(object(), 1), fmt::format("{}/Glaze{}", sheet, number), material);
        showTopping(layerOf(object(), 2), sheet, material.topping1);
        showTopping(layerOf(object(), 3), sheet, material.topping2);
    }
}

std::string CandyPicture::baseLayerSprite(std::string_view sceneId, CandyVariation::BaseLayer baseLayer) {
    // "A1" passes, while "C1" and "A3" do not. The length is tested first because substr(1) throws
    // on an empty id.
    const bool isProductionScene =
        sceneId.size() == 2 && contains("ABDEF", sceneId.substr(0, 1)) && contains("12", sceneId.substr(1));
    return isProductionScene ? fmt::format("{}/baseLayer{}", sheetOf(sceneId), numberOf(sceneId, baseLayer)) : "";
}

} // namespace quorrin
