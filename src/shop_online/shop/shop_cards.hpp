#pragma once

#include "ui/kit.hpp"

namespace quorrin {
class ShopManager;
}

/// The pieces that the shop's shelves are filled with.
namespace quorrin::shopCards {

/// The colour behind a section's pictures.
using Tint = BoxStyle;
constexpr Tint tint(std::uint32_t top, std::uint32_t bottom) {
    return {rgb(top), rgb(bottom), 26};
}
inline constexpr Tint sky = tint(0x9fdcff, 0xe2f6ff), lilac = tint(0xcdb2ff, 0xf1e8ff), mint = tint(0xa9ecc8, 0xeafff2),
                      rose = tint(0xffb9d3, 0xffecf3), honey = tint(0xffd777, 0xfff4cf);

/// A picture on a tinted patch; `shines` turns rays behind it.
Layout showcase(std::string sprite, const Tint& tint, bool shines = false);
/// An upright card, of which two or three share a shelf: a title, a picture, and the rest below.
Layout tile(std::string name, Caption title, const Layout& picture, Layouts below);
/// A card across the whole width: a picture beside a title and the rest.
Layout banner(std::string name, Caption title, const Layout& picture, Layouts beside);
Layout blurb(Text text);
/// Cards side by side on a board.
Layout shelf(Layouts cards);
/// An icon beside the label "AmountText".
Layout amountTag(std::string icon, std::string amount = {});
/// A green button of the shop's size; its content is the caller's.
Layout buyButton(std::string name, Layouts content);
/// A button that shows a product's price. The caller binds it.
Layout priceButtonOf(std::string name, const std::string& productId);
/// The same, bound to the product's own button operation.
Layout productButton(std::string name, const std::string& productId, void (ShopManager::*buy)());
/// A titled part of the shop.
Layout section(std::string name, Text title, std::string icon, const BoxStyle& colour, Layouts content);
/// Adds "InfoButton" and the explanation "InfoPanel", which starts folded away.
Layout explained(const Layout& section, Text explanation, std::function<void(Object& button)> onInfoButton);

/// Gives a section an info button that its controller answers.
template <class Controller>
Layout explained(const Layout& section, Text explanation) {
    return explained(section, std::move(explanation),
                     [](Object& button) { Layout::nearest<Controller>(button)->openInfoPanel(); });
}

} // namespace quorrin::shopCards
