/*
 * Works out what covers a candy's base layer from the scene, the base layer and the chosen
 * toppings. CandyMaterial::of picks the kind: fruit stays bare, slush gets one colour per slot,
 * and any other scene gets a glaze from the table plus two toppings. The result is a plain value
 * that keeps no link to its inputs.
 */
#include "customisation/candy/candy_material.hpp"

#include <algorithm>

namespace quorrin {
namespace {

// The colour stays a packed number in the table and becomes a Color when glazed() looks it up.
struct Glaze {
    std::uint32_t color;
    float texFade, fade, gloss;
};

struct SceneGlazes {
    std::string_view sceneId;
    /// The third serves every later base layer too.
    Glaze byBaseLayer[3];
};

// clang-format off
constexpr SceneGlazes glazes[] = {
    {"A1", {{0xfffc99, 0.139f, 0.838f, 0.19f}, {0x3a241d, 0.397f, 1, 0.448f}, {0xb7005b, 0.309f, 1, 0.603f}}},
    {"A2", {{0xffe700, 0.091f, 1, 1}, {0xa13a19, 0.054f, 1, 1}, {0x93013d, 0, 1, 1}}},
    {"B1", {{0xb32605, 0.169f, 0.691f, 0.485f}, {0xff6ba1, 0.265f, 0.632f, 0.338f}, {0xffcb00, 0.184f, 0.801f, 0.286f}}},
    {"B2", {{0x571f00, 0.185f, 1, 1}, {0xff2570, 0.16f, 0.533f, 0.533f}, {0xff0072, 0.306f, 0.707f, 0.707f}}},
    {"D1", {{0x80001f, 0.176f, 0.75f, 0.155f}, {0xff7cb3, 0.103f, 0.735f, 0.2f}, {0xff004b, 0.153f, 0.698f, 0.831f}}},
    {"D2", {{0x674242, 0, 1, 0.242f}, {0x950050, 0.131f, 1, 0.536f}, {0xffae7e, 1, 0.75f, 0.418f}}},
    {"E1", {{0x311c1b, 1, 1, 0.369f}, {0xff8a5f, 1, 1, 0.443f}, {0xff7e98, 0.293f, 1, 0.318f}}},
    {"E2", {{0xcd58a3, 0.08f, 1, 0.263f}, {0x84f8ed, 0.434f, 0.705f, 0.683f}, {0xbf2700, 1, 0.822f, 0.683f}}},
    {"F1", {{0x710d3f, 0.117f, 0.824f, 0.551f}, {0xd43700, 0.139f, 0.699f, 0.706f}, {0x8e7373, 1, 0.757f, 0.588f}}},
    {"F2", {{0x54362e, 0.308f, 1, 0.536f}, {0xae126c, 0, 0.743f, 0.3f}, {0xffd855, 1, 0.89f, 0.271f}}},
};
// clang-format on

} // namespace

CandyMaterial CandyMaterial::of(std::string_view sceneId, CandyVariation::BaseLayer baseLayer,
                                const CandyVariation::Toppings& toppings) {
    // A default material has no glaze, no toppings and transparent flavours, which is what bare
    // fruit needs.
    if (sceneId == CandyVariation::fruitScene) return {};
    return sceneId == CandyVariation::slushScene ? slush(toppings) : glazed(sceneId, baseLayer, toppings);
}

CandyMaterial CandyMaterial::glazed(std::string_view sceneId, CandyVariation::BaseLayer baseLayer,
                                    const CandyVariation::Toppings& toppings) {
    CandyMaterial material;
    // Slot 0 only decides whether there is a glaze. Its look comes from the scene and base layer,
    // and is filled in even when this is false.
    material.glaze = CandyVariation::inSlot(toppings, 0) != Topping::NothingSelected;
    material.topping1 = CandyVariation::inSlot(toppings, 1);
    material.topping2 = CandyVariation::inSlot(toppings, 2);

    const SceneGlazes* row = std::ranges::find(glazes, sceneId, &SceneGlazes::sceneId);
    // A scene without a row keeps its toppings and glaze flag, but its glaze colour stays
    // transparent and its other glaze values 0.
    if (row == std::end(glazes)) return material;
    // The clamp keeps the index within the three glazes: base layer value 1 in "A1" takes
    // 0x3a241d, while value 4 becomes 2 and takes 0xb7005b.
    const Glaze& glaze = row->byBaseLayer[std::clamp(static_cast<int>(baseLayer), 0, 2)];
    material.glazeColor = rgb(glaze.color);
    material.glazeTexFade = glaze.texFade;
    material.glazeFade = glaze.fade;
    material.glazeGloss = glaze.gloss;
    return material;
}

// Each colour keeps the index of its slot, so an empty slot leaves a transparent entry and does
// not move the others up.
CandyMaterial CandyMaterial::slush(const CandyVariation::Toppings& toppings) {
    CandyMaterial material;
    for (int slot = 0; slot < CandyVariation::slotCount; ++slot)
        material.flavourColors[slot] = getColorFromToppings(CandyVariation::inSlot(toppings, slot));
    return material;
}

Color CandyMaterial::getColorFromToppings(Topping flavour) {
    switch (flavour) {
    case Topping::Woodruff: return rgb(0x3acf5e);
    case Topping::BerryBurst: return rgb(0xe00a41);
    case Topping::GummyBears: return rgb(0xff832b);
    case Topping::BlueDwarf: return rgb(0x2abaff);
    case Topping::BlackPearl: return rgb(0x93563e);
    case Topping::PineappleParty: return rgb(0xfdda5a);
    // Covers NothingSelected as well as glaze and ordinary toppings, none of which colour a slush.
    default: return transparent;
    }
}

} // namespace quorrin
