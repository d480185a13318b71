/*
 * Builds the layouts for prestige: the dialog for one scene, and the map's overview panel with its
 * rows. The layouts fix names and looks, while most figures stay empty until a controller fills
 * them in. Those controllers find their labels, images and buttons by the names given here, so a
 * name must be changed in both places at once.
 */
#include "progression/prestige/prestige_scenes.hpp"

#include "progression/maps/continents.hpp"
#include "progression/prestige/map_prestige_panel_controller.hpp"
#include "progression/prestige/prestige.hpp"
#include "progression/prestige/prestige_panel_controller.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

Layout showcase() {
    // One star more than maxCounter, because counter 0 already lights one: five stars for counters
    // 0 to 4. The value for popIn rises by .06 from star to star, from .1 to .34.
    const Layout stars = row("Stars", repeat(Prestige::maxCounter + 1, [](int index) {
                                 return image("icons/starEmpty").size(84).moving(motion::popIn(.1f + .06f * index));
                             }));
    return box("", theme::skyWell,
               {image("collectibles/ceremony/rays").size(440).at(422, 220).moving(motion::spin(30)),
                image("Landmark", "dialogs/prestigeDialog").height(340).at(422, 200), stars.at(422, 424)})
        .size(844, 490);
}

// The label starts empty and goes by labelName, so that the controller can reach the two boxes'
// factors separately as "Faktor1" and "Faktor2".
Layout factorBox(std::string name, std::string labelName, const std::string& captionKey, const BoxStyle& style) {
    return box(std::move(name), style,
               {label("Caption", Text{captionKey}, theme::body.sized(34)).size(280, 48),
                label(std::move(labelName), "", theme::outlined.sized(84)).size(280, 110)})
        .asColumn(0)
        .size(310, 200);
}

Layout arrow(std::string name, float phase) {
    return image(std::move(name), "icons/arrowRight").size(80).moving(motion::bob({7, 0}, 1, phase));
}

} // namespace

Layout prestigeScene() {
    constexpr BoxStyle golden{theme::gold.top, theme::gold.bottom, 30};
    // The boxes and arrows have names of their own because the controller hides them one by one at
    // the maximum. The second arrow gets a phase of .2, so the two do not bob in step.
    const Layout factors = row({factorBox("ContentBox01", "Faktor1", "PrestigeNow", theme::inset), arrow("Arrow 1", 0),
                                arrow("Arrow 2", .2f), factorBox("ContentBox02", "Faktor2", "PrestigeAfter", golden)});
    const Layout pay =
        button("PrestigeButton", theme::green,
               {label("Caption", Text{"PrestigeTitle"}, theme::outlined), priceTag("Text", "icons/coin")})
            .asColumn(0)
            .size(480, 184);
    return dialog("PrestigeOverviewPanel", Text{"PrestigeTitle"},
                  {showcase(), factors, paragraph("PrestigeText", Text{"PrestigeText"}, theme::body.sized(36)), pay})
        .whenBuilt([](Object& panel) { panel.child("TitleText")->setName("Text"); })
        .with<PrestigePanelController>();
}

void showPrestigeStars(Object& stars, int counter) {
    // Counter 2 lights the stars at 0, 1 and 2. The others are set to the empty picture, so the
    // function can be called again with a lower counter.
    for (int index = 0; index < stars.childCount(); ++index)
        stars.childAt(index)->get<Image>()->setSprite(index <= counter ? "icons/star" : "icons/starEmpty");
}

Layout prestigeOverview() {
    return dialog(
               "PrestigePanel", Text{"PrestigeTitle"},
               {paragraph("OverviewText", Text{"PrestigeOverviewText"}, theme::note), column("Rows", {}).fillWidth()},
               {.width = 980})
        .whenBuilt([](Object& panel) {
            // The controller is looked up among the parents, so this panel has to be built beneath
            // the object that carries it. The exit button then calls the same toggle instead of
            // closing the panel by itself.
            const auto overview = panel.getInParent<MapPrestigePanelController>();
            panel.child<Button>("ExitButton")
                ->onClick.add(overview.get(), &MapPrestigePanelController::togglePrestigePanel);
        })
        .hidden();
}

Layout prestigeRow(const std::string& sceneId) {
    const TextStyle figure = theme::body.sized(36);
    // The three figures differ in name, icon and width alone. Fixed widths and a common left edge
    // keep them in columns from row to row.
    const auto tag = [&](std::string name, std::string icon, float width) {
        return priceTag(std::move(name), std::move(icon), figure).justify(Align::Start).width(width);
    };
    // The tags have no values yet; whoever adds the row finds them by these names and sets them.
    const Layout figures = row({tag("PrestigeStage", "icons/star", 104), tag("Factor", "icons/upgrade", 156),
                                tag("IdleCashValue", continentAt(locationOf(sceneId)).idleCash, 230)})
                               .gap(6);
    const Layout facts =
        column({label("Name", displayNameOf(sceneId), theme::body.sized(44).left()).fillWidth(), figures})
            .align(Align::Start)
            .fillWidth();
    // The scene id is part of the name, so that a row can be found again by its scene. The trophy
    // and the button are both built into the row, and so is the alert badge on the button.
    return band("Row" + sceneId,
                {image(landmarkOf(sceneId)).size(160, 148), facts, image("Trophy", "icons/trophy").size(124),
                 iconButton("RowButton", "icons/prestige", theme::green)
                     .size(124, 134)
                     .holding({alertBadge("ExclamationMark")})});
}

} // namespace quorrin
