/*
 * Builds the layout trees of the forge: a choosing, a waiting and a ready stage under one header,
 * two explanation sheets, and the motions of the working forge. The stages share one grid, the
 * waiting and ready ones starting hidden, and the ForgePanelController attached to the root
 * switches between them. It finds its parts by the names given here, so renaming an object means
 * changing the controller too. Texts and pictures that depend on the chosen cards are left blank
 * or at a default until the controller fills them in.
 */
#include "customisation/forge/forge_content.hpp"

#include "customisation/cards/material_card.hpp"
#include "customisation/forge/forge_panel_controller.hpp"
#include "ui/confetti_burst.hpp"
#include "ui/explanation.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Panel = ForgePanelController;

// Hammer and sparks both take their phase from this through strokeAt, so changing it keeps them in
// step.
constexpr float strikeSeconds = .9f;
/// The share of a stroke that the hammer spends rising.
constexpr float rising = .8f;

Layout art(const std::string& id) {
    return image("collectibles/forge/" + id);
}

// The phase within the current stroke, from 0 up to but not including 1. At 2.25 seconds, 2.25 /
// .9 is 2.5, so the phase is .5.
float strokeAt(float seconds) {
    return std::fmod(seconds / strikeSeconds, 1.0f);
}

// The hammer slows as it rises over the first 80% of the stroke and drops evenly in the rest. At
// phase .4 the lift is 1 - .5², or .75, which turns it by 37.5 degrees; at .9 it is half down, at
// 25. Both branches give 1 at phase .8 and the lift is 0 at either end, so the motion has no jump.
Pose hammering(float seconds) {
    const float t = strokeAt(seconds);
    const float lift = t < rising ? 1 - std::pow(1 - t / rising, 2.0f) : (1 - t) / (1 - rising);
    return {.rotation = 50 * lift};
}

// The sparks burst at phase 0, just when the hammer lands, and are gone after a third of the
// stroke. At phase 1/6, t is .5, giving scale .9 and alpha .5; from 1/3 on, t stays at 1 and they
// are invisible until the next blow.
Pose sparking(float seconds) {
    const float t = std::min(3 * strokeAt(seconds), 1.0f);
    return {.scale = Vec2{1, 1} * (.5f + .8f * t), .alpha = 1 - t};
}

/// Put together at the size at which it was drawn, then scaled.
Layout workingForge(float scale) {
    // The positions below are in this 800 x 620 space. The hammer turns about its pivot, given as
    // fractions of the picture, so moving the pivot changes where the head strikes and the sparks
    // must follow.
    const Layout forge = art("working").size(800, 620).holding({
        art("flame")
            .pivot(Anchor::Bottom)
            .at(250, 476)
            .moving(motion::both(motion::pulse(.12f, .37f), motion::sway(4, .6f))),
        art("smoke").at(250, 20).moving(motion::puff({40, -70}, 2)),
        art("smoke").at(250, 20).moving(motion::puff({-20, -70}, 2, .5f)),
        art("hammer").pivot({250 / 290.0f, 90 / 160.0f}).at(800, 330).moving(hammering),
        art("sparks").at(620, 395).moving(sparking),
    });
    return forge.scaled(scale);
}

Layout choosingStage() {
    // The amount stays empty until fillItemNeededPanel writes something like "7/10" into it.
    const Layout needed =
        materialCard("ItemNeeded", 210, "Image")
            .holding({label("neededAmountText", "", theme::body).size(170, 56).anchor(Anchor::Bottom, 0, -24)});
    // Common cards forge into a Rare one, so the empty stage promises Rare, as clearChoice does
    // later.
    const Layout result = materialCard("ForgedItem", 210, "Image").whenBuilt([](Object& frame) {
        frame.get<Image>()->setSprite("collectibles/cards/Rare");
        frame.child<Label>("Name")->setKey("Rare");
    });
    const Layout cards = row(
        {art("idle").width(270), needed, art("arrow").named("Arrow").width(70).moving(motion::bob({5, 0}, 1)), result});
    // The waiting stage has a "TimePanel" of its own; the controller reaches this text as
    // "Stage1/TimeText".
    const Layout time =
        band("TimePanel", {image("icons/clock").size(72), label("TimeText", "-", theme::body.sized(44))})
            .size(340, 112);
    return column("Stage1", {label("HintText", Text{"ForgePickACard"}, theme::note), cards.gap(12),
                             row({time, primaryButton("ForgeButton", Text{"ForgeStart"}, "icons/forge")
                                            .onClick(&Panel::onForgeButtonClicked)})
                                 .gap(30)})
        .gap(28)
        .fill();
}

// Both buttons start without a label, since the time saved and the price depend on the result's
// rarity; showStage writes them on entering the stage.
Layout waitingStage() {
    const Layout shortcuts = row({
        secondaryButton("TimeReduceWithAdButton", "", "icons/video").onClick(&Panel::onVideoButtonClicked),
        primaryButton("TimeReduceWithDiamondsButton", "", "icons/diamond")
            .onClick(&Panel::onTimeReduceWithDiamondsButtonClicked),
    });
    // The fill grows with the time elapsed while the text on it counts down.
    const Layout countdown = progressBar("ForgeProgress", "ForgeProgressFill", theme::goldFill)
                                 .size(784, 68)
                                 .holding({label("WaitTimeText", "", theme::body).fill()});
    return group("Stage2", {workingForge(.66f).anchor(Anchor::Top, 0, -50),
                            column("TimePanel", {countdown, shortcuts.gap(24)}).gap(14).anchor(Anchor::Bottom, 0, -6)})
        .hidden();
}

// The rays have no picture yet: showForgedCard picks it by rarity, along with the card.
Layout readyStage() {
    const Layout prize =
        group({image("Rays", "").size(560).moving(motion::spin(16)),
               materialCard("ItemCrafted", 280, "Image").moving(motion::both(motion::popIn(), motion::sway(2, 2.4f))),
               confettiBurst("", 380)});
    return column("Stage3", {prize.size(560, 400),
                             primaryButton("CollectButton", Text{"Collect"}).onClick(&Panel::onCollectButtonClicked)})
        .gap(20)
        .fill()
        .hidden();
}

// The text is only a default, as showHint sets the one that fits. Taps pass through the bubble, so
// it cannot block what lies beneath it.
Layout tooFewCardsHint() {
    return box("InfoPanelRessources", theme::bubble,
               {image("icons/alert").size(72),
                paragraph("Text", Text{"ForgeTooFewCards"}, theme::body.sized(36).left())})
        .asRow(20)
        .padding(28, 24)
        .width(720)
        // Under the forge button, clear of the cards and their counts that it speaks of.
        .anchor(Anchor::Bottom, 0, -8)
        .ignoresInput()
        .moving(motion::popIn())
        .hidden();
}

} // namespace

Layout forgeContent() {
    const Layout header =
        row({iconButton("CloseForgeButton", "icons/arrowLeft").size(104, 112).onClick(&Panel::closeForgePanel),
             label("ForgeTitle", Text{"Forge"}, theme::heading).fillWidth(),
             imageButton("ForgeInfoButton", "icons/info").size(104).onClick(&Panel::openForgeInfo)});
    // The three overlap, so showStage must leave just one of them active.
    const Layout stages = group("PanelGrid", {choosingStage(), waitingStage(), readyStage()});
    return column("ForgeContent", {header.fillWidth(), group("ForgeScrollView", {group("Viewport", {stages})}).fill(),
                                   tooFewCardsHint()})
        .gap(8)
        .size(840, 700)
        .with<Panel>()
        .hidden();
}

// Closing goes through the controller rather than hiding the sheet directly, because
// closeForgeTutorial also records that it has been seen.
Layout forgeTutorialSheet() {
    return explanationSheet("ForgeTutorial", Text{"Forge"},
                            {{"collectibles/cards/Common", Text{"ForgeHelpPick"}},
                             {"collectibles/forge/working", Text{"ForgeHelpWait"}},
                             {"collectibles/cards/Rare", Text{"ForgeHelpCollect"}}},
                            [](Object& button) { Layout::nearest<Panel>(button)->closeForgeTutorial(); });
}

Layout forgeInfoSheet() {
    std::vector<ExplanationPoint> recipes;
    // The rarity is a std::string so that it can be joined to the literals; "Epic" gives the
    // picture "collectibles/cards/Epic" and the text key "ForgeRecipeEpic".
    for (const std::string rarity : {"Common", "Rare", "Epic", "Legendary"})
        recipes.push_back({"collectibles/cards/" + rarity, Text{"ForgeRecipe" + rarity}});
    return explanationSheet("ForgeInfo", Text{"Forge"}, recipes,
                            [](Object& button) { Layout::nearest<Panel>(button)->closeForgeInfo(); });
}

} // namespace quorrin
