/*
 * Builds the dialog for filling a building, from top to bottom: portrait, stock bar, time tabs,
 * then price and fill button, with the tutorial hints placed over the lower part. It keeps no
 * state. Texts and pictures that depend on the building start empty, and
 * CityBuildingSceneController writes them once the dialog starts. It finds them by name or path,
 * so a name changed here must be changed there too.
 */
#include "city/dialog/city_buildings_scene.hpp"

#include "city/dialog/city_building_scene_controller.hpp"
#include "core/state/game_manager.hpp"
#include "ui/guide_panel.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

Layout portrait() {
    // The food icon is only the first one: the controller sets the icon again for the kind of
    // building that is opened.
    const Layout served =
        band("", {image("Rori", "icons/food").size(84), label("ValueText", "", theme::heading.sized(52)).fillWidth()});
    return row({pictureWell("BuildingImage", "").size(380),
                column({paragraph("DescriptionText", "", theme::body.sized(34).left()).height(190),
                        label("ServedCaption", Text{"RodiveServed"}, theme::note.left()).fillWidth(), served})
                    .gap(12)
                    .fillWidth()})
        .gap(32)
        .fillWidth();
}

Layout supplyBar() {
    // Both bars start at 0, so nothing shows until the controller sets an amount.
    const auto filling = [](std::string name, const BoxStyle& style) {
        return box(std::move(name), style).fill().wire<Image>([](Image& bar) { bar.setFillAmount(0); });
    };
    // The two bars fill the same track, so equal amounts cover the same width: one shows the time
    // left, the other the time that is chosen.
    const Layout bar = box("ProgressBar", theme::track,
                           {filling("NextFill", theme::goldFill), filling("Fill", theme::greenFill),
                            label("Text", "", theme::outlined.sized(42)).fill()});
    return row({image("icons/clock").size(84), bar.fillWidth().height(76)}).fillWidth();
}

Layout purchase() {
    // The candy icon is picked while the layout is being built, from the location that is current
    // at that moment. The box keeps its width of 350, and the fill button takes the rest of the
    // row.
    const Layout cost =
        box("", theme::inset,
            {label("CostCaption", Text{"Cost"}, theme::note),
             priceTag("CostValueText", superCandyIcon(GameManager::getCurrentLocation()), theme::heading.sized(52))})
            .asColumn(4)
            .size(350, 170);
    // Holds the texts for both cases. The refusal starts hidden, and the controller's
    // activateValues swaps it with the other two.
    const Layout fill =
        button("FillButton", theme::green,
               {label("FillText", "", theme::outlined.sized(42)), label("FillValueText", "", theme::outlined),
                paragraph("NotEnoughSuperCandyText", Text{"FillTooExpensive"}, theme::outlined.sized(38)).hidden()})
            .asColumn(0)
            .fillWidth()
            .height(180);
    return row({cost, fill}).gap(24).fillWidth();
}

/// Over the choices and the fill button, which are the last things in the dialog. The hand at the fill button stands
/// under it, clear of its figures, which run close to its right edge; the one at four hours is small, so that it
/// reaches from the tab's foot no lower than the air above the price.
Layout tutorialHints() {
    // Both hints start hidden and differ in their text and in the place and size of the hand. The
    // controller shows and hides each by its group's name.
    const auto hint = [](std::string name, const std::string& textKey, Vec2 hand, float size) {
        return group(std::move(name), {hintBubble("Bubble", textKey).anchor(Anchor::Bottom, 0, 340),
                                       pointer("Hand", Pointing::Up).size(size).anchor(Anchor::Bottom, hand.x, hand.y)})
            .hidden();
    };
    // The group lies over the very tabs and button that it points at, so it has to let taps
    // through, or the lesson could not be followed.
    return group("TutorialPanels", {hint("Click4Hours", "CityHintFourHours", {-125, -103}, 84),
                                    hint("FillSupply", "CityHintFill", {340, 160}, 140)})
        .fill()
        .anchor(Anchor::Centre)
        .ignoresInput();
}

Layout caption(std::string name, std::string key) {
    return label(std::move(name), Text{std::move(key)}, theme::note.left()).fillWidth().margin({8, 12, 0, 0});
}

} // namespace

Layout cityBuildingsScene() {
    // The first four names are the ones in the controller's fixedChoices. MaxButton has no entry
    // there, and that is how the controller recognises it.
    const Layout choices = tabs("FillTime", {{"1Hour", Text{"FillOneHour"}},
                                             {"4Hours", Text{"FillFourHours"}},
                                             {"12Hours", Text{"FillTwelveHours"}},
                                             {"24Hours", Text{"FillWholeDay"}},
                                             {"MaxButton", Text{"Max"}}});
    const Layout body = column("PanelBody", {portrait(), caption("StockCaption", "SupplyLeft"), supplyBar(),
                                             caption("ChoiceCaption", "ChooseFillTime"), choices,
                                             purchase().margin({0, 20, 0, 0}), tutorialHints()});
    // The header and title names make up the paths "TopNav/ExitButton" and "TopNav/NameText" that
    // the controller looks up.
    return dialog("CityBuildingsPanel", "", {body.gap(12).fillWidth()},
                  {.headerName = "TopNav", .titleName = "NameText"})
        .with<CityBuildingSceneController>();
}

} // namespace quorrin
