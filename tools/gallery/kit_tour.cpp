/*
 * Builds a sample scene from the pieces of the interface kit and photographs it, with no save
 * behind it. sampler describes the layout and the tour enters it in the catalogue of scenes, loads
 * it by that name and then fills in the texts and amounts that a game would supply.
 */
#include "gallery.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// The pieces of src/ui side by side.
Layout sampler() {
    // The picture keeps its own size while the column beside it takes up the rest of the width.
    const Layout heading =
        row({pictureWell("Picture", "production/A1/house2"),
             column({label("Level", "Level 24", theme::heading.left()).fillWidth(),
                     paragraph("Next", "Next <color=green>boost</color> at level 25", theme::note.left()),
                     progressBar("Bar", "Fill", theme::goldFill)})
                 .fillWidth()})
            .gap(36)
            .fillWidth();
    const Layout buying = row({tabs("Amounts", {{"One", "x1"}, {"Ten", "x10"}, {"Most", Text{"Max"}}}),
                               priceButton("Buy", Text{"Upgrade"}, "icons/coin")})
                              .gap(36)
                              .fillWidth();
    const Layout others = row({tileButton("Shop", "icons/shop", "Shop").holding({alertBadge("Alert")}),
                               iconButton("Settings", "icons/settings"),
                               secondaryButton("Off", Text{"Free"}, "icons/video"), pointer("Hand", Pointing::Left)});
    return group({image("start/title/background"), counter("Cash", "CashText", "icons/coin").at(200, 80),
                  dialog("Sampler", "Candy House 1",
                         {heading, statRow("Capacity", "icons/capacity", "Capacity"), slider("Slider"),
                          inputField("Field", "Tell us more"), buying, others})});
}

const GalleryTour kit("kit", [](Gallery& game) {
    // The catalogue takes the function, not a finished layout, and has to know the name before
    // load asks for it.
    Scenes::catalogue()["Sampler"] = sampler;
    Scenes::load("Sampler");
    game.waitForScene("Sampler");
    // These parts exist only once the scene is loaded. Value, Gain and PriceText are not named in
    // sampler: they come from within the pieces, so renaming them there breaks this tour.
    find<Image>("Bar/Fill")->setFillAmount(.8);
    find<Label>("Value")->setText("223");
    find<Label>("Gain")->setText("+22");
    find<Label>("PriceText")->setText("612");
    find<Label>("CashText")->setText("48.6K");
    // Switched off to show the disabled look beside buttons that work.
    find<Button>("Off")->setInteractable(false);
    game.tap("Slider");
    game.picture("kit");
});

} // namespace
} // namespace quorrin
