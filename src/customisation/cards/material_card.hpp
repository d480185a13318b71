#pragma once

#include "customisation/cards/ressource.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

/// A blank card `width` wide: the frame, with the material's picture (an Image named `imageName`) and "Name".
Layout materialCard(std::string name, float width, std::string imageName);
/// Gives a `materialCard` the frame, picture and name of this card.
void showMaterialCard(Object& frame, const Ressource& card);

} // namespace quorrin
