/*
 * Lays out the changing room: a stage with the model and the outfit's card, a band for the bonus,
 * the four material slots and the two buttons, with the colouring content and a tutorial added to
 * the dialog. Many labels and pictures start empty and are filled by ChangingRoomController, which
 * looks them up by the names given here. A renamed object therefore has to be renamed there as
 * well.
 */
#include "customisation/figures/rodive_figure.hpp"
#include "customisation/tailoring/changing_room_controller.hpp"
#include "customisation/tailoring/coloring_panel.hpp"
#include "customisation/tailoring/outfit_card.hpp"
#include "customisation/tailoring/outfit_tutorial.hpp"
#include "platform/animation/animator.hpp"
#include "ui/confetti_burst.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Room = ChangingRoomController;

// Each added state shares its name with the bool that starts it, and startAnimation in the
// controller sets that bool by the same name. The graph enters the state from Idle when the bool
// is true and goes back when it is false, so rodiveGraph has to supply Idle.
AnimatorGraph modelGraph() {
    AnimatorGraph graph = rodiveGraph();
    const auto celebrate = [&graph](const char* parameter, float jumpSeconds) {
        graph.state(parameter, rodiveCheerClip(jumpSeconds))
            .transition("Idle", parameter, whenBool(parameter))
            .transition(parameter, "Idle", whenBool(parameter, false));
    };
    celebrate("ActivateJump", .5f);
    celebrate("NewColorSelected", 1);
    return graph;
}

Layout art(const std::string& id) {
    return image("collectibles/changing_room/" + id);
}

/// The model before the mirror, with the outfit's card beside it.
Layout stage() {
    // Static because the figure is given its address, which must stay valid after this function
    // has returned.
    static const AnimatorGraph graph = modelGraph();
    // Put together at the size at which it was drawn, then scaled and cropped.
    const Layout room =
        art("backdrop")
            .size(1080, 1000)
            .holding({
                art("spotlight").at(540, 430),
                art("podium").at(540, 860),
                image("Glow", "collectibles/ceremony/rays").size(760).at(540, 620).moving(motion::spin(8)).hidden(),
                group("FloorWorker", {rodiveFigure(&graph).at(0, 0).scaled(1.95f)}).at(540, 835),
            });
    const Layout card = outfitCard({"OutfitShadow", "OutfitSprite", "OutfitName", "LevelText", "OutfitActive"}, 250);
    // The room is 1080 by 1000 before scaling, so at .84 it is about 907 by 840; the clipped group
    // cuts off what exceeds the stage's height of 540.
    return group({group({room.scaled(.84f).at(452, 150)}).margin(4, 4).clipped(),
                  box("", {transparent, transparent, 14, theme::outline, theme::ink}),
                  card.anchor(Anchor::Left, 22, 0).rotated(-3), confettiBurst("CraftAnimation", 420).hidden()})
        .fillWidth()
        .height(540);
}

Layout bonusBand() {
    const Layout next = row("NextFactorGO", {image("icons/upgrade").size(40),
                                             label("NextFactorText", "", theme::note.colored(theme::gain))});
    return band("", {image("CashImage01", "icons/coin").size(80),
                     column({label("FactorText", "", theme::body), next.gap(8)}).gap(0)})
        .padding(26, 0)
        .height(112);
}

// The index must lie within materialSlots, whose names the controller also uses for its lookups.
// The ring measures 128 and the cream disc 100, which leaves a rim of 14 around it for the colour
// of the card's rarity.
Layout materialSlot(int index) {
    const Room::MaterialSlot& slot = Room::materialSlots[index];
    const Layout ring = box("MaterialCircle", theme::pill,
                            {box("", theme::flat(theme::cream, 60)).size(100), image(slot.picture, "").size(92)});
    return row(slot.name, {ring.size(128), label("AmountNeededText", "", theme::body.sized(38).left()).size(88, 56)})
        .gap(6);
}

// The button captions are starting values that the controller replaces when the dialog opens. The
// handlers are members of Room, which changingRoomScene attaches to the dialog around this
// content.
Layout outfitContent() {
    const Layout actions = row({
        secondaryButton("SelectButton", Text{"Select"}).size(440, 128).onClick(&Room::OnActivateButtonClicked),
        primaryButton("CraftButton", Text{"Craft"}, "icons/tailor").size(440, 128).onClick(&Room::OnCraftButtonClicked),
    });
    const Layout panel =
        column("OutfitPanel",
               {stage(), bonusBand(), row("Materialtypes", repeat(std::size(Room::materialSlots), materialSlot)).gap(4),
                actions.gap(24)});
    return column("OutfitContent", {panel.gap(16).fillWidth()}).fillWidth();
}

} // namespace

Layout changingRoomScene() {
    const Layout panel = dialog("ChangingRoom", Text{"ChangingRoom"}, {outfitContent(), colorContent()},
                                {.width = 1000, .height = 1590});
    const Layout tutorial = outfitTutorialObjects("TutorialGameObjects", Text{"ChangingRoom"},
                                                  {{"icons/tailor", Text{"ChangingRoomHelpCraft"}},
                                                   {"icons/upgrade", Text{"ChangingRoomHelpUpgrade"}},
                                                   {"icons/palette", Text{"ChangingRoomHelpColors"}}});
    // The tutorial stands beside the dialog, not inside it, so the controller reaches it with find
    // where it uses child for its own contents.
    return group({panel.with<Room>(), tutorial.with<ChangingRoomTutorial>()});
}

} // namespace quorrin
