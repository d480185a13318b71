#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

struct Outfit;

/// Brings out the figures at the city's buildings, in outfits that the player has crafted.
class VovuvAnimations : public Component {
public:
    /// Called whenever the happiness rises.
    void activateVovuvAnmiations();
    /// Shows the place's "VovuvAnimations" and dresses its figure.
    void activateVovuv(Object& place);

protected:
    void onStart() override;

private:
    void bringOut(Object& place, const std::string& groupName);

    std::vector<std::shared_ptr<Outfit>> outfitList;
};

} // namespace quorrin
