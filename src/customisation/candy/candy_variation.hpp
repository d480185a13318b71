#pragma once

#include <string_view>
#include <vector>

namespace quorrin {

/// What a scene's candy is made of: one base layer and three topping slots.
struct CandyVariation {
    enum class BaseLayer { baseLayer1, baseLayer2, baseLayer3, baseLayer4, baseLayer5, baseLayer6 };

    enum class Topping {
        topping1,
        topping2,
        topping3,
        topping4,
        topping5,
        topping6,
        topping7,
        topping8,
        topping9,
        topping10,
        topping11,
        topping12,
        topping13,
        topping14,
        topping15,
        topping16,

        NothingSelected = topping1,
        Glaze = topping2,
        Fruits = topping3,
        Marshmallows = topping4,
        Nuts = topping5,
        Sprinkles = topping6,
        ChocolateFlakes = topping7,
        ChocolateDrops = topping8,
        Cornflakes = topping9,
        SugarPearls = topping10,
        Woodruff = topping11,
        BerryBurst = topping12,
        GummyBears = topping13,
        BlueDwarf = topping14,
        BlackPearl = topping15,
        PineappleParty = topping16,
    };

    /// Glaze, first topping and second topping; or the three flavours of a slush.
    using Toppings = std::vector<Topping>;
    static constexpr int slotCount = 3;

    /// Frosty Fruits has six base layers and no toppings; Slushy Swamp has flavours in place of toppings.
    static constexpr std::string_view fruitScene = "A2";
    static constexpr std::string_view slushScene = "B2";

    /// "Glaze", "Nuts" and so on: the key of its text and the id of its icon.
    static std::string_view nameOf(Topping topping);
    static bool isFlavour(Topping topping) {
        return topping >= Topping::Woodruff && topping <= Topping::PineappleParty;
    }
    /// A slot that the list lacks is empty.
    static Topping inSlot(const Toppings& toppings, int slot);
    /// Makes values read from a file usable: exactly three slots, and nothing unknown.
    static void repair(BaseLayer& baseLayer, Toppings& toppings);
};

} // namespace quorrin
