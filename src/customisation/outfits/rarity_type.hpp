#pragma once

#include <string>

namespace quorrin {

/// The rarity of an outfit. Cards and chests have their own, Ressource::RarityType.
enum class RarityType { Common, Rare, Epic, Legendary };

constexpr bool isKnown(RarityType rarity) {
    return rarity >= RarityType::Common && rarity <= RarityType::Legendary;
}

/// The enumerator's name, which is also the key of its text; the number, for a value that has none.
std::string nameOf(RarityType rarity);

} // namespace quorrin
