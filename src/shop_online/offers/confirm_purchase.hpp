#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

struct ShopItem;

/// Opens the confirm dialog for the offer of a pressed button.
class ConfirmPanelInvoker : public Component {
public:
    // The button or one of its parents carries the ShopItem.
    void openConfirmPanel(const Object& pressed);
    void openConfirmPanelChest(const Object& pressed);
    /// The button itself carries it.
    void openInfoPanelChest(const Object& pressed);

private:
    void open(const std::string& sceneName, Handle<ShopItem> item);
};

/// Shows an offer and its price, and buys it on request.
Layout confirmPurchaseScene();
/// The same for a chest, with what it holds.
Layout confirmPurchaseChestScene();

} // namespace quorrin
