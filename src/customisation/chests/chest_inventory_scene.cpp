/*
 * Lays out the chest panel: a dialog with one shelf for each entry of the controller's table of
 * kinds. Each shelf takes its sprite, title, object names and click handlers from that entry, and
 * the controller later finds the buttons and the count label by those names.
 */
#include "customisation/chests/chest_inventory_controller.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Inventory = ChestInventoryController;

/// Behind each kind of chest, a wash of its rarity's colour.
constexpr Color washes[] = {rgb(0xc4eea0), rgb(0xaee0ff), rgb(0xdcc4ff), rgb(0xffdf8a)};

// The names built from the rarity, such as "RareButton", "MultipleRareButton" and "RareText", must
// match those that onStart looks up.
Layout shelf(int index) {
    const std::string rarity = nameOf(Inventory::kinds[index].rarity);
    const Layout chest = image("Chest", "collectibles/chests/" + rarity + "-closed")
                             .size(310, 298)
                             .anchor(Anchor::Bottom, 0, 0)
                             .pivot(Anchor::Bottom)
                             .moving(motion::sway(1.5f, 2.2f, .3f * index));
    // The washes follow the order of the kinds, and a new kind needs a colour there. The motions
    // are shifted by index, so that the shelves do not move in step.
    const Layout well =
        box("", BoxStyle{washes[index], theme::cream, 28},
            {image("collectibles/ceremony/sparkle").size(50).at(40, 50).moving(motion::twinkle(1.4f, .4f * index)),
             chest})
            .size(290, 270);
    // Both buttons fill the width, so they share the row between them.
    const auto half = [](const Layout& button) { return button.fillWidth().height(124).padding({36, 6, 36, 20}); };
    const Layout buttons = row({
        half(primaryButton(rarity + "Button", Text{"OpenOneChest"})).onClick(Inventory::kinds[index].openOne),
        half(secondaryButton("Multiple" + rarity + "Button", Text{"OpenAllChests"}))
            .onClick(Inventory::kinds[index].openAll),
    });
    return card(rarity + "Chest", {well, column({label("Title", Text{"ChestTitle" + rarity}, theme::heading.sized(48)),
                                                 label(rarity + "Text", "", theme::body.colored(theme::softInk)),
                                                 buttons.gap(14).fillWidth()})
                                             .gap(12)
                                             .fillWidth()})
        .asRow(20)
        .fillWidth();
}

} // namespace

Layout chestInventoryScene() {
    // The name "Panel" is part of the path by which the controller finds its exit button.
    return group("ChestInventory", {dialog("Panel", Text{"ChestInventoryTitle"},
                                           repeat(std::ssize(Inventory::kinds), shelf), {.width = 980, .gap = 18})})
        .with<Inventory>();
}

} // namespace quorrin
