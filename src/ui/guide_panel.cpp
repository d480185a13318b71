/*
 * Runs Zezo's speech and builds the layouts he appears in. explain() splits a text into pages,
 * arranges the panel, shows it, and then takes the same step as a tap on the next button to bring
 * up page one. The handlers find their parts by name, so the names given in guidePanel() and
 * speech() must match the paths used in the methods. His mood travels as an integer from the
 * Emotion enum to the animator, where it selects a state.
 */
#include "ui/guide_panel.hpp"

#include "platform/animation/animator.hpp"
#include "platform/animation/pose.hpp"
#include "platform/text/strings.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

// Built once, on first use, and kept for the rest of the program, because zezoFigure hands its
// address to the animators.
const AnimatorGraph& zezoGraph() {
    static const AnimatorGraph graph = [] {
        struct Mood {
            std::string name;
            float period, stretch, lean;
        };
        // The order must match GuidePanel::Emotion, since a mood's index is the value that its
        // transitions wait for: Worried is 2 and selects "worried". The name is also that of the
        // sprite.
        const Mood moods[] = {{"neutral", 2.4f, 1.02f, 1}, {"happy", .9f, 1.05f, 2.5f}, {"worried", 3, .98f, 1.5f}};
        AnimatorGraph zezo;
        for (int emotion = 0; emotion < std::ssize(moods); ++emotion) {
            const auto& [name, period, stretch, lean] = moods[emotion];
            // One loop is a sway there and back, lasting two periods: neutral goes from -1 to 1
            // degree in 2.4 seconds and is back at 4.8. First and last keys are equal, so the loop
            // has no jump.
            zezo.state(name, Clip(2 * period)
                                 .looping()
                                 .sprites("", {"figures/zezo/" + name})
                                 .keys("", Clip::Property::Rotation, {{0, -lean}, {period, lean}, {2 * period, -lean}})
                                 .keys("", Clip::Property::ScaleY, {{0, 1}, {period, stretch}, {2 * period, 1}}));
            // Each mood can be entered directly from either of the others, six transitions in all.
            // None leads from a mood to itself.
            for (const Mood& other : moods)
                if (other.name != name) zezo.transition(other.name, name, whenInt("Emotion", emotion));
        }
        return zezo;
    }();
    return graph;
}

constexpr float stageWidth = 1000, zezoPanelHeight = 470, zezoBesideWidth = 320;
/// The top bar's goal ends about here; the name tag stands above the speech.
constexpr float goalRoom = 340;

// The bottom padding of 124 makes room for the button on the panel's edge: 136 tall and hanging 52
// below it, the button covers 84 and leaves 40 free under the text.
Layout speech() {
    const Layout nameTag = box("", theme::ribbon, {label("GuideName", "Zezo", theme::outlined)})
                               .size(240, 92)
                               .anchor(Anchor::TopRight, -56, -50);
    return box("TextPanel", theme::panel,
               {image("GUIImage", "").size(640, 260).hidden(), paragraph("ExplanationText", "", theme::body.sized(44)),
                nameTag})
        .asColumn(20)
        .padding({52, 72, 52, 124})
        .width(stageWidth);
}

} // namespace

// May be called while the panel is already open: the old pages are dropped and the new text starts
// from its first page.
void GuidePanel::explain(const std::string& text, Emotion emotion, const std::string& picture, Place place) {
    allZezoTexts = split(text, ';');
    textCounter = 0;
    child<Image>("GUIImage")->setSprite(picture);
    // With no picture the image is switched off, so that it takes no room above the text.
    child("GUIImage")->setActive(!picture.empty());
    arrange(place);
    object().show();
    // The number is an index into the moods of zezoGraph, so a new Emotion needs a mood at the
    // same position there.
    child<Animator>("Panel/Rora")->setInteger("Emotion", static_cast<int>(emotion));
    OnNextTextToDisplayButtonClicked();
}

// Sets each property for all three places, so nothing is left over from the place used before. The
// two rooms are stretching spacers: the one above pushes the stage down, the one below pushes it
// up, and Beside adds the fixed goal room on top.
void GuidePanel::arrange(Place place) {
    const bool beside = place == Place::Beside;
    child("RoomAbove")->setActive(place == Place::Low);
    child("RoomBelow")->setActive(place != Place::Low);
    child("GoalRoom")->setActive(beside);
    // The stage is the speech's own column, and goes unnamed so that paths into the panel stay short.
    Placement& stage = child("TextPanel")->parent()->editPlacement();
    stage.flow = beside ? Flow::Row : Flow::Column;
    stage.across = beside ? Align::Start : Align::Centre;
    child("Panel")->setSize({beside ? zezoBesideWidth : stageWidth, zezoPanelHeight});
    // No speech beside him carries a picture: it would not fit.
    Placement& words = child("TextPanel")->editPlacement();
    // Beside him the words get 1000 - 320 = 680, so that the two together are as wide as the stage
    // is otherwise.
    words.fixedSize.x = beside ? stageWidth - zezoBesideWidth : stageWidth;
    // As tall as he is, so that the button on its edge stays on it.
    words.height = beside ? Sizing::Fill : Sizing::Content;
}

// textCounter is the number of pages shown so far, not the index of the current one. With "a; b",
// explain leaves it at 1 and the next button visible; a tap shows "b", trimmed of its space,
// raises it to 2 and swaps in the last button. A further call changes no text.
void GuidePanel::OnNextTextToDisplayButtonClicked() {
    if (textCounter < allZezoTexts.size()) child<Label>("ExplanationText")->setText(trim(allZezoTexts[textCounter++]));
    child("NextTextButton")->setActive(textCounter < allZezoTexts.size());
    child("NextStepButton")->setActive(textCounter >= allZezoTexts.size());
    child("ExplanationText")->play(motion::fadeIn(.2f));
}

// Hiding is also what ends isExplaining(), which only asks whether the object is active.
void GuidePanel::OnNextStepButtonClicked() {
    object().hide();
}

// The pivot at the bottom keeps his feet in place while the animator rotates and stretches him.
Layout zezoFigure(std::string name) {
    return image(std::move(name), "figures/zezo/neutral").pivot(Anchor::Bottom).with<Animator>(&zezoGraph());
}

Layout guidePanel(float bottomRoom) {
    const Layout zezo = zezoFigure("Rora").height(440).anchor(Anchor::BottomLeft, 10, 44);
    // Both buttons get the same spot, as only one of them is active at a time. Being anchored,
    // they hang on the stage's lower right corner.
    const auto onTheEdge = [](const Layout& button) { return button.anchor(Anchor::BottomRight, -50, 52); };
    const Layout stage = column(
        {group("Panel", {zezo}).size(stageWidth, zezoPanelHeight).moving(motion::slideIn({-500, 0}, .35f)), speech(),
         onTheEdge(secondaryButton("NextTextButton", Text{"GuideNext"})
                       .onClick(&GuidePanel::OnNextTextToDisplayButtonClicked))
             .hidden(),
         onTheEdge(primaryButton("NextStepButton", Text{"GuideGotIt"}).onClick(&GuidePanel::OnNextStepButtonClicked))});
    // Lighter than a dialog's backdrop: the player should see what Zezo is talking about.
    const Layout veil = box("", theme::flat(theme::shade.withAlpha(.3f), 0)).fill().blocksInput();
    // The spacers share whatever height the stage leaves between the paddings. A bottomRoom of 200
    // makes the lower padding 284, so even a Low panel ends above that strip.
    return group(
               "ZezoTutorialPanel",
               {veil.moving(motion::fadeIn(.2f)),
                column({group("RoomAbove", {}).fillHeight(), group("GoalRoom", {}).size(stageWidth, goalRoom).hidden(),
                        stage.gap(0).moving(motion::fadeIn(.2f)), group("RoomBelow", {}).fillHeight()})
                    .gap(0)
                    .padding({0, 110, 0, 84 + bottomRoom})
                    .fill()})
        .with<GuidePanel>()
        .hidden();
}

Layout glowingHand(std::string name, Pointing direction) {
    constexpr float side = 156;
    // A radius of half the side turns the square box into a circle.
    constexpr BoxStyle glow{theme::gold.top.withAlpha(.8f), theme::gold.bottom.withAlpha(.8f), side / 2, 6,
                            theme::white};
    return group(std::move(name), {box("", glow).size(side).moving(motion::pulse(.08f, .8f)), pointer("", direction)})
        .size(side)
        .ignoresInput();
}

Layout hintBubble(std::string name, const std::string& textKey) {
    return box(std::move(name), theme::bubble,
               {image("figures/zezo/happy").height(132),
                paragraph("HintText", Text{textKey}, theme::body.sized(36).left())})
        .asRow(16)
        .padding({20, 12, 28, 12})
        .width(760)
        .ignoresInput()
        .moving(motion::popIn());
}

} // namespace quorrin
