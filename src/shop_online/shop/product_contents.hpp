#pragma once

#include <span>
#include <string_view>

namespace quorrin {

/// Lengths of the shop's boosts and time travels, in seconds.
namespace shopSeconds {
inline constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;
}

/// A boost as the shop hands it out. Its name is what the inventory stacks by, and may misstate its length.
struct ShopBoost {
    const char* name;
    int factor;
    int seconds;

    void addToInventory() const;
};

/// What a product that is sold for money gives the player.
struct ProductContent {
    std::string_view id;
    int diamonds = 0;
    std::span<const ShopBoost> boosts = {};
    bool legendaryChest = false;
    /// Null for a product that can be bought again and again.
    bool (*isOwned)() = nullptr;
    void (*setOwned)(bool) = nullptr;
    /// Diamonds are celebrated by the scene "Congratulations" under this name; all else by the shop's own panel.
    const char* rewardName = nullptr;
    int picture = 0;
    int shownAmount = 1;
    const char* textKey = nullptr;
    /// Serves where there is no key.
    const char* fixedText = "";
};

/// Null for an id that names no product.
const ProductContent* findProductContent(std::string_view id);

} // namespace quorrin
