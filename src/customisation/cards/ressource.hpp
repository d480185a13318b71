#pragma once

#include <array>
#include <string>

namespace quorrin {

class Fields;

/// One of the 20 kinds of material card from which outfits are crafted.
struct Ressource {
    enum class Material {
        CarrotPowder,
        BeetrootPowder,
        CoffeeBeans,
        IndigoPlant,
        SpinachLeaves,
        ElderberryJuice,
        StingingNettle,
        Coal,
        Saffron,
        Hemp,
        Wool,
        Linen,
        Cotton,
        Cashmere,
        Silk,
        LeatherButton,
        WoodenButton,
        BronzeButton,
        SilverButton,
        GoldButton,
    };
    /// Cards are Common to Legendary; every value names a kind of chest.
    enum class RarityType { Random, Wooden, Common, Rare, Epic, Legendary, Reindeer, Nutcracker, Santa };
    enum class MaterialType { PrimaryColor, SecondaryColor, RawMaterial, ButtonType };

    static constexpr int kindCount = 20;

    int ressourceId = 0;
    Material material = Material::CarrotPowder;
    RarityType rarity = RarityType::Common;
    MaterialType materialType = MaterialType::PrimaryColor;

    /// In the order of the inventory and of the amounts in the save file.
    static const std::array<Ressource, kindCount>& catalogue();
    /// The one card of a material.
    static const Ressource& of(Material material);

    bool isSame(const Ressource& other) const { return ressourceId == other.ressourceId; }
    bool operator==(const Ressource&) const = default;
    void describe(Fields& f);
};

/// The enumerator's name, which is also the key of its text; the number, for a value that has none.
std::string nameOf(Ressource::Material material);
std::string nameOf(Ressource::RarityType rarity);

} // namespace quorrin
